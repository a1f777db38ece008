/*
 * Wraps one run of another program: take_out gives the file its running name, run_program starts
 * it under that name, and put_away turns the name back. The calls belong in that order, since
 * run_program looks for the running name only.
 */
#include "filer/child_program.h"

#include "entry/boxes.h"

namespace filer {
namespace {

using platform::RunResult;

std::string dots(std::size_t count) {
    return std::string(count, '.');
}

std::string exec_error_text(RunResult result, const std::string& name) {
    switch (result) {
        case RunResult::file_not_found:
        case RunResult::path_not_found: return dots(10) + "File " + name + " not found." + dots(10);
        case RunResult::out_of_memory: return dots(5) + "Insufficient memory to load process" + dots(5);
        default: return dots(16) + "Unknown Error" + dots(16);
    }
}

// The box leaves one column of margin, so a full-width message would spill its last dot onto the blank
// line below.
constexpr std::size_t kMessageRoom = 44;

// The cut to 44 normally costs only dots: the memory message has 45 characters and loses its last
// one. A file message has 36 plus the name, so its words suffer only when the name is longer than
// 18.
void show_exec_error(RunResult result, const std::string& name) {
    entry::show_failure("ERROR", exec_error_text(result, name).substr(0, kMessageRoom));
}

}  // namespace

ChildProgram::ChildProgram(platform::Machine& machine, const toolkit::ProgramFile& file)
    : machine_(machine), file_(file) {}

void ChildProgram::take_out() const {
    toolkit::rename_file(machine_.disk, file_.at_rest, file_.running);
}

void ChildProgram::put_away() const {
    toolkit::rename_file(machine_.disk, file_.running, file_.at_rest);
}

bool ChildProgram::run_program() const {
    const RunResult result = machine_.programs.run(file_.running);
    if (result != RunResult::ended) show_exec_error(result, std::string(file_.name()));
    return result == RunResult::ended;
}

}  // namespace filer
