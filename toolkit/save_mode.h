// SPDX-License-Identifier: GPL-2.0-or-later
// Whether the screen under a menu or dialog is saved: never, only when
// memory allows (a menu packs it run-length when that pays), or always.
#pragma once

namespace toolkit {

enum class SaveMode { kNone, kWhenMemoryAllows, kAlways };

}  // namespace toolkit
