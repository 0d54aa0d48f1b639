// The progress-staged actor's callbacks, reached through address lists in the overlay's data or from the resident
// program: each tests or moves on the actor's stage or a progress count, and answers 2 or 3 (one always answers 1,
// one a truth value). Four of them end in code kept after an earlier return, which the host enters as a body of its
// own.
#include "overlays/stage-f/progress-staged-actor/progress_staged_actor.h"

namespace stage_f::progress_staged {
namespace {

/// The progress bytes as the callbacks reach them: a sub-record of progress_flags based at area_number's address, held
/// in a register.
struct ProgressSubRecord : Record {
    FIELD(u8, progress_800BF935, 0xC5)
    FIELD(u8, progress_800BFA2A, 0x1BA)
    FIELD(u8, progress_800BFA2F, 0x1BF)
    FIELD(u8, progress_800BFB2A, 0x2BA)
};

/// The answers in v0; what the callers make of them lies outside the overlay.
enum CallbackCode : u8 { answer_1 = 1, answer_2 = 2, answer_3 = 3 };

constexpr int resident_8004D650_a0 = 118, progress_800BFB2A_limit = 10, resident_8004ED94_a0 = 93;
constexpr u8 count_limit = 30, count_5 = 5;
/// 3 once, clearing the flag at +0x62; 2 while it is 0, which the tail returns as the first body left it in v0.
Answer take_flag_62() {
    constexpr Ref<StagedActor> self{a0};

    ROUTINE(0x8012A90C, 4) {
        v0 = s16(self->flag_62());
        if (v0 == 0) {
            v0 = answer_2;
            goto plain;
        }
        v0 = answer_2;
        BLOCK(0x8012A91C, 3);
        self->flag_62() = 0;
        return ret(answer_3);
    plain:
        BLOCK(0x8012A928, 2);
        return ret();
    }
}

/// 3 with the stage set to 3 and bit 0x02 of progress_800BF935 set once progress_800BFB2A is nonzero. The tail finds
/// the base in a1 and the answer in v0, as the first body left them.
Answer set_stage_3() {
    constexpr Ref<StagedActor> self{a0};
    constexpr Ref<ProgressSubRecord> progress_base{a1};

    ROUTINE(0x8012A930, 6) {
        v0 = progress_800BFB2A;
        progress_base = area_number.address;
        if (v0 != 0) {
            v0 = answer_3;
            goto nonzero;
        }
        v0 = answer_3;
        BLOCK(0x8012A948, 2);
        return ret(answer_2);
    nonzero:
        BLOCK(0x8012A950, 7);
        progress_base->progress_800BF935() = progress_base->progress_800BF935() | 0x02;
        v1 = v0;
        self->stage() = v1;
        return ret(answer_3);
    }
}

/// Adds one and progress_800BFB2A to the count in progress_800BFA2A and hands progress_800BFB2A to
/// resident_8004D650; 3, with stage 4, once the count is 30 or more.
Answer add_to_count() {
    constexpr Frame frame{32, 16, s1, s0, ra};
    constexpr Ref<StagedActor> self{s1};
    constexpr Ref<ProgressSubRecord> progress_base{s0};

    ROUTINE(0x8012A96C, 15) {
        frame.open();
        self = a0;
        progress_base = area_number.address;
        a0 = resident_8004D650_a0;
        v0 = progress_base->progress_800BFA2A();
        v1 = progress_base->progress_800BFB2A();
        a1 = progress_base->progress_800BFB2A();
        progress_base->progress_800BFA2A() = v0 + 1 + v1;  // a byte: the count wraps at 256
        CALL(resident_8004D650(a0, a1), 0x8012A9A8, 5);
        v0 = answer_2;
        if (progress_base->progress_800BFA2A() < count_limit) goto leave;
        BLOCK(0x8012A9BC, 3);
        self->stage() = Stage::stage_4;
        v0 = answer_3;
    leave:
        JOIN(0x8012A9C8, 5);
        return frame.ret();
    }
}

/// 3 while progress_800BFB2A is below 10; else hands 10 to resident_8004D650, calls resident_8004ED94 and answers
/// 2.
Answer progress_800BFB2A_test() {
    constexpr Frame frame{24, 16, ra};

    ROUTINE(0x8012A9DC, 7) {
        frame.open();
        v0 = answer_3;
        if (progress_800BFB2A < progress_800BFB2A_limit) goto leave;
        BLOCK(0x8012A9F8, 2);
        CALL(resident_8004D650(resident_8004D650_a0, progress_800BFB2A_limit), 0x8012AA00, 3);
        CALL(resident_8004ED94(resident_8004ED94_a0, 65), 0x8012AA0C, 1);
        v0 = answer_2;
    leave:
        JOIN(0x8012AA10, 6);
        return frame.ret();
    }
}

/// Raises the count in progress_800BFA2F by one; the call that makes it 5 puts the actor at stage 9, sub-state 0, and
/// answers 3.
Answer raise_count() {
    constexpr Ref<StagedActor> self{a0};
    constexpr Ref<ProgressSubRecord> progress_base{v0};

    ROUTINE(0x8012AA28, 10) {
        progress_base = area_number.address;
        v1 = progress_base->progress_800BFA2F() + 1;
        progress_base->progress_800BFA2F() = v1;
        v1 = v1 & 0xFF;
        if (v1 == count_5) {
            v0 = answer_3;
            goto stage_9;
        }
        v0 = answer_3;
        BLOCK(0x8012AA50, 2);
        return ret(answer_2);
    stage_9:
        BLOCK(0x8012AA58, 7);
        self->kind_active_byte() = v1 = 2;
        self->turn_flag() = 0;
        self->stage() = v1 = Stage::stage_9;
        self->sub_state() = 0;
        return ret(answer_3);
    }
}

/// Hands on the value that the window test kept, once; 3 when there was one.
Answer pass_on_pending_value() {
    constexpr Frame frame{32, 16, s1, ra, s0};
    constexpr Ref<StagedActor> self{s1};
    constexpr Int none{s0};

    ROUTINE(0x8012AAE4, 9) {
        frame.open();
        self = a0;
        a0 = s16(self->pending_value());
        none = s16(none_pending);  // -1
        v0 = answer_2;
        if (a0 == none) goto leave;
        BLOCK(0x8012AB08, 2);
        CALL(resident_8004D4F4(a0, 1), 0x8012AB10, 2);
        self->pending_value() = none;
        v0 = answer_3;
    leave:
        JOIN(0x8012AB18, 5);
        return frame.ret();
    }
}

/// The next step of stage 9's step machine.
Answer next_step() {
    constexpr Ref<StagedActor> self{a0};

    ROUTINE(0x8012AB2C, 6) {
        self->sub_state() = self->sub_state() + 1;
        return ret(answer_1);
    }
}

/// 1 when the series phase marker at +0xBF equals +0x72, which the installed record gave.
Answer phase_marker_matches() {
    constexpr Ref<StagedActor> self{a0};

    ROUTINE(0x8012AB44, 6) {
        v0 = self->phase_marker();
        v1 = self->half_72();
        return ret(u32(v0) == u32(v1) ? 1 : 0);
    }
}

/// Moves the count in progress_800BFA2F from five to six, answering 3; any other count stays, answering 2.
Answer move_count_on() {
    constexpr Ref<ProgressSubRecord> progress_base{a0};

    ROUTINE(0x8012AB5C, 6) {
        progress_base = area_number.address;
        v1 = progress_base->progress_800BFA2F();
        v0 = v1 + 1;
        if (v1 == count_5) goto at_5;
        BLOCK(0x8012AB74, 2);
        return ret(answer_2);
    at_5:
        BLOCK(0x8012AB7C, 3);
        progress_base->progress_800BFA2F() = v0;
        return ret(answer_3);
    }
}

}  // namespace
}  // namespace stage_f::progress_staged

BODY(stage_f, func_8012A90C, stage_f::progress_staged::take_flag_62());
BODY(stage_f, func_8012A930, stage_f::progress_staged::set_stage_3());
BODY(stage_f, func_8012A96C, stage_f::progress_staged::add_to_count());
BODY(stage_f, func_8012A9DC, stage_f::progress_staged::progress_800BFB2A_test());
BODY(stage_f, func_8012AA28, stage_f::progress_staged::raise_count());
BODY(stage_f, func_8012AAE4, stage_f::progress_staged::pass_on_pending_value());
BODY(stage_f, func_8012AB2C, stage_f::progress_staged::next_step());
BODY(stage_f, func_8012AB44, stage_f::progress_staged::phase_marker_matches());
BODY(stage_f, func_8012AB5C, stage_f::progress_staged::move_count_on());
