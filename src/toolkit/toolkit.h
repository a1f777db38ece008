// The text-window toolkit, whole. A program makes one ScreenScope and may then use all of this.
// A program without a screen includes only toolkit/console.h and makes a ConsoleScope.
#pragma once

#include "toolkit/console.h"
#include "toolkit/cursor.h"
#include "toolkit/field_editor.h"
#include "toolkit/help_viewer.h"
#include "toolkit/list_chooser.h"
#include "toolkit/menu.h"
#include "toolkit/message_box.h"
#include "toolkit/screen.h"
#include "toolkit/screen_scope.h"
#include "toolkit/text_output.h"
#include "toolkit/video.h"
#include "toolkit/window.h"
#include "toolkit/window_stack.h"
