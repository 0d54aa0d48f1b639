// The set-up of a record for the stage: it raises stage_setup_flag, marks the record and hands it to five resident
// routines, resident_object_change_state with state number 2 among them, and unless the stage's own bit of the
// progress byte is set, it calls two more and sets the record's main state to 4.
#include "game/actor.h"
#include "game/progress.h"
#include "game/scratchpad.h"
#include "game/services.h"

namespace stage_h::record_set_up {
namespace {

/// The record in a0, an actor_record, with the half at +0x142 that the set-up clears.
struct SetUpRecord : Actor {
    FIELD(u16, half_142, 0x142)
};

constexpr int state_number = 2, call_80042354_a1 = 5;
constexpr u8 bit_clear_main_state = 4;

/// a0: the record. `stage_bit` is the stage's bit of progress_800BFA1A. With `leaves_path`, v0 is left as the compiled
/// code leaves it: the tested bit after the early return, the stored main state after the full path.
Answer set_up_record(u8 stage_bit, bool leaves_path = false) {
    constexpr Frame frame{32, 16, s1, s0, ra};
    constexpr Ref<SetUpRecord> self{s1};
    constexpr Int one{s0};

    STORES(0x8010B964, 0x8010B970, 0x8010B978, 0x8010B980, 0x8010B98C, 0x8010B994, 0x8010B99C, 0x8010B9EC);
    ROUTINE(0x8010B960, 9) {
        frame.open();
        self = a0;
        one = 1;
        stage_setup_flag = one;
        CALL(resident_8006F0E4(), 0x8010B984, 3);
        self->byte_01() = one;
        CALL(resident_80055D5C(self), 0x8010B990, 4);
        self->half_142() = 0;
        self->half_58() = 0;
        CALL(resident_80054198(self), 0x8010B9A0, 2);
        CALL(resident_80055284(self), 0x8010B9A8, 4);
        CALL(resident_object_change_state(self, state_number, 0), 0x8010B9B8, 2);
        CALL(resident_8003315C(self), 0x8010B9C0, 6);
        {
            const u8 bit_set = progress_800BFA1A & stage_bit;
            if (leaves_path) v0 = bit_set;
            a0 = one;
            if (bit_set) goto finish;
        }
        BLOCK(0x8010B9D8, 2);
        CALL(resident_80042354(a0, call_80042354_a1), 0x8010B9E0, 2);
        CALL(resident_8001CF2C(), 0x8010B9E8, 2);
        if (leaves_path) v0 = bit_clear_main_state;
        self->main_state() = bit_clear_main_state;
    finish:
        JOIN(0x8010B9F0, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_h::record_set_up

BODY(stage_h, func_8010B960, stage_h::record_set_up::set_up_record(0x20));
BODY(stage_j, func_8010B338, stage_h::record_set_up::set_up_record(0x01, true));
BODY(stage_l, func_8010B450, stage_h::record_set_up::set_up_record(0x10));
BODY(stage_m, func_8010BD50, stage_h::record_set_up::set_up_record(0x02, true));
BODY(stage_o, func_8010CC28, stage_h::record_set_up::set_up_record(0x04));
