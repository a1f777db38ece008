#include "taxdata/return_file.h"

#include <cstddef>

#include "taxdata/compute.h"
#include "taxdata/schedule_files.h"
#include "taxdata/schedule_names.h"
#include "toolkit/text/strings.h"

namespace taxdata {
namespace {

using toolkit::Disk;
using toolkit::FileContents;
using toolkit::FileStatus;
using toolkit::WriteResult;

constexpr int kFirstBlockOffset = sizeof(ReturnFileHeader) + sizeof(Form1040Record);
constexpr std::size_t kTypedNamesOffset = sizeof(ReturnFileHeader) + offsetof(Form1040Record, reserved1);

template <Record T>
void append_block(const std::optional<T>& record, std::string& blocks, Text<10>& offset) {
    offset.set(std::to_string(record ? kFirstBlockOffset + std::ssize(blocks) : BLOCK_ABSENT));
    if (record) blocks += bytes_of(*record);
}

// False when the header names a block that the file does not hold.
template <Record T>
bool extract_block(std::string_view file, const Text<10>& offset_text, std::optional<T>& record) {
    const int offset = toolkit::read_integer(offset_text);
    if (offset == 0 || offset == BLOCK_ABSENT) return true;
    if (offset >= kFirstBlockOffset) record = record_at<T>(file, static_cast<std::size_t>(offset));
    return record.has_value();
}

// False when the schedule's file is there but cannot be read whole.
template <Record T>
bool read_schedule(Disk& disk, std::string_view name, std::optional<T>& record) {
    const FileContents file = disk.read(name);
    if (file.status == FileStatus::ok) record = record_at<T>(file.bytes);
    return record.has_value() || file.status == FileStatus::missing;
}

// What is to become of one schedule file: new bytes, already on the disk, or deletion.
class ScheduleFileChange {
public:
    template <Record T>
    ScheduleFileChange(Disk& disk, std::string_view name, const std::optional<T>& record)
        : disk_(disk), name_(name) {
        if (!record) return;
        if (toolkit::free_disk_bytes(disk) < sizeof(T)) {
            readiness_ = WriteResult::disk_full;
        } else if (!staged_.emplace(disk, name, bytes_of(*record)).is_written()) {
            readiness_ = WriteResult::disk_error;
        }
    }

    // Written once the bytes are on the disk, or when there are none.
    [[nodiscard]] WriteResult readiness() const { return readiness_; }
    [[nodiscard]] bool commit() { return staged_ ? staged_->commit() : toolkit::delete_file(disk_, name_); }

private:
    Disk& disk_;
    std::string_view name_;
    WriteResult readiness_ = WriteResult::written;
    std::optional<toolkit::StagedFile> staged_;
};

// Both files are staged before either changes, so that a disk without room for them changes neither.
WriteResult replace_schedule_files(Disk& disk, const ReturnFile& contents) {
    ScheduleFileChange schedule_d(disk, kScheduleDFile, contents.schedule_d);
    ScheduleFileChange schedule_e(disk, kScheduleEFile, contents.schedule_e);
    if (schedule_d.readiness() != WriteResult::written) return schedule_d.readiness();
    if (schedule_e.readiness() != WriteResult::written) return schedule_e.readiness();
    return schedule_d.commit() && schedule_e.commit() ? WriteResult::written : WriteResult::disk_error;
}

// A file is rewritten only when that changes it, and its schedule remembers what it was given only once
// that is on the disk.
template <Record T>
WriteResult copy_names_into_file(Disk& disk, std::string_view name, TaxpayerNames& given,
                                 const TaxpayerNames& now) {
    const FileContents file = disk.read(name);
    // A new schedule takes the name that Form 1040 holds then.
    if (file.status == FileStatus::missing) {
        given = now;
        return WriteResult::written;
    }
    std::optional<T> record = record_at<T>(file.bytes);
    if (file.status != FileStatus::ok || !record) return WriteResult::disk_error;

    TaxpayerNames following = given;
    follow_form_1040(*record, following, now);
    WriteResult result = WriteResult::written;
    if (bytes_of(*record) != std::string_view(file.bytes).substr(0, sizeof(T)))
        result = toolkit::write_whole_file(disk, name, bytes_of(*record), sizeof(T));
    if (result == WriteResult::written) given = following;
    return result;
}

}  // namespace

WriteResult copy_names_into_schedule_files(Disk& disk, TaxReturn& tax_return) {
    const TaxpayerNames now = names_of(tax_return.form);
    GivenNames& given = tax_return.given_names;
    // Each file remembers for itself, so that after a failure the one rewritten follows on, and the other
    // is tried again.
    const WriteResult result =
        copy_names_into_file<ScheduleDRecord>(disk, kScheduleDFile, given.schedule_d, now);
    if (result != WriteResult::written) return result;
    return copy_names_into_file<ScheduleERecord>(disk, kScheduleEFile, given.schedule_e, now);
}

std::string encode_return_file(const ReturnFile& contents) {
    ReturnFileHeader header;
    header.form1040_offset.set(std::to_string(sizeof header));
    std::string blocks;
    append_block(contents.schedule_c, blocks, header.schedule_c_offset);
    append_block(contents.schedule_d, blocks, header.schedule_d_offset);
    append_block(contents.schedule_e, blocks, header.schedule_e_offset);
    append_block(contents.schedule_se, blocks, header.schedule_se_offset);
    Form1040Record form = contents.form;
    form.reserved1.set(contents.typed_names);
    return std::string(bytes_of(header)).append(bytes_of(form)).append(blocks);
}

std::optional<ReturnFile> read_return_file(Disk& disk, std::string_view name) {
    const std::string bytes = disk.read(name).bytes;
    const auto header = record_at<ReturnFileHeader>(bytes);
    const auto form = record_at<Form1040Record>(bytes, sizeof(ReturnFileHeader));
    if (!header || !form) return std::nullopt;

    ReturnFile contents{*form};
    const std::string_view typed_names(&bytes[kTypedNamesOffset], sizeof form->reserved1);
    contents.typed_names = typed_names.substr(0, typed_names.find('\0'));
    contents.form.reserved1.clear();
    const bool whole = extract_block(bytes, header->schedule_c_offset, contents.schedule_c) &&
                       extract_block(bytes, header->schedule_d_offset, contents.schedule_d) &&
                       extract_block(bytes, header->schedule_e_offset, contents.schedule_e) &&
                       extract_block(bytes, header->schedule_se_offset, contents.schedule_se);
    if (!whole) return std::nullopt;
    return contents;
}

WriteResult save_return_file(Disk& disk, TaxReturn& tax_return, std::string_view name) {
    if (const WriteResult back = put_back_schedule_files(disk, tax_return); back != WriteResult::written) {
        return back;
    }
    follow_form_1040(tax_return);
    if (const WriteResult result = copy_names_into_schedule_files(disk, tax_return);
        result != WriteResult::written) {
        return result;
    }

    ReturnFile contents{tax_return.form};
    if (!toolkit::equal_nocase(name, kPrintFile)) contents.form.file_name.set(name);
    if (tax_return.schedule_c_present) contents.schedule_c = tax_return.schedule_c;
    if (tax_return.schedule_se_present) contents.schedule_se = tax_return.schedule_se;
    if (!read_schedule(disk, kScheduleDFile, contents.schedule_d) ||
        !read_schedule(disk, kScheduleEFile, contents.schedule_e)) {
        return WriteResult::disk_error;
    }
    contents.typed_names = typed_names_mark(tax_return, contents.schedule_d.value_or(ScheduleDRecord{}),
                                            contents.schedule_e.value_or(ScheduleERecord{}));
    // Schedule D is figured while it is open, and the filing status may have changed since.
    if (contents.schedule_d) limit_capital_loss(*contents.schedule_d, contents.form);

    const std::string bytes = encode_return_file(contents);
    const std::size_t record_bytes = bytes.size() - sizeof(ReturnFileHeader);
    const WriteResult result = toolkit::write_whole_file(disk, name, bytes, record_bytes);
    if (result == WriteResult::written) tax_return.form.file_name = contents.form.file_name;
    return result;
}

WriteResult load_return_file(Disk& disk, TaxReturn& tax_return, std::string_view name) {
    // No return may end up with another's Schedule D or E: both files change, or neither does.
    ScheduleFilesChange change(disk, tax_return);
    if (change.readiness() != WriteResult::written) return change.readiness();
    const std::optional<ReturnFile> contents = read_return_file(disk, name);
    if (!contents) return WriteResult::disk_error;
    if (const WriteResult replaced = replace_schedule_files(disk, *contents);
        replaced != WriteResult::written) {
        return replaced;
    }
    change.keep();

    tax_return.form = contents->form;
    // Line 13 is figured from Schedule D's line 18, which a return saved by an earlier version lacks. In a
    // return without a Schedule D the slot is left empty, whatever the file held there.
    tax_return.form.schd_net_gain.clear();
    if (contents->schedule_d && holds_schedule_d(contents->form))
        tax_return.form.schd_net_gain = contents->schedule_d->line18;
    tax_return.schedule_c = contents->schedule_c.value_or(ScheduleCRecord{});
    tax_return.schedule_se = contents->schedule_se.value_or(ScheduleSERecord{});
    tax_return.schedule_c_present = contents->schedule_c.has_value();
    tax_return.schedule_se_present = contents->schedule_se.has_value();
    note_forms_with_entries(tax_return);
    // The schedules were saved level with Form 1040.
    tax_return.given_names = given_names_of_loaded(contents->typed_names, tax_return.form);
    return WriteResult::written;
}

}  // namespace taxdata
