// The triggered object: a first phase that waits for a trigger and runs a table, and a second phase that waits for
// progress and runs another. Beside it are the timed move-to-target actions and the small routines on a record: the
// countdown, the half turn, the parameter copy and the part marking.
#pragma once

#include "game/game.h"

namespace stage_a::triggered_object {

/// a1 of resident_80041718.
enum Code { code_0, code_1, code_2 };
inline constexpr int code_a2 = 4;  // its a2 in the step routines' calls; the driver's set-up passes 0
inline constexpr int call_80074590_a0_7 = 7;

/// The index of the word +0xD8 among the words from +0xC0 on (+0xC0 + 4 x 6). The driver's set-up and second phase
/// hand that word to resident_80051B04 as a0; the move to target 0 takes the x and z of its extra record's origin from
/// the record that it addresses.
inline constexpr int word_D8 = 6;

/// What a step routine answers.
inline constexpr Int finished{v0};

inline Call call_80041718(Ptr<Actor> self, Code code) { return resident_80041718(self, code, code_a2); }

/// Returns a companion record, or 0.
inline Call spawn_companion(s32 value) { return resident_80031220(value, 0, -30); }
inline constexpr Ref<Actor> new_companion{v0};

inline void link_companion(Ptr<Actor> self) {
    if (new_companion) new_companion->parent() = self;
}

}  // namespace stage_a::triggered_object
