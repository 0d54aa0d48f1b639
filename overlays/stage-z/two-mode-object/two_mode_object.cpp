// An object that takes one of two modes by its kind's progress bit in 0x800BFA13, and that calls resident_8004ED94
// when its contact timer starts and holds progress byte 0x800BF809 at 1 while it runs.
#include "game/compare_tree.h"
#include "game/game.h"
#include "game/resources.h"

namespace {

struct TwoModeObject : Actor {
    FIELD(u8, kind_03, 0x03)     // the kind, which selects its progress bit
    FIELD(u8, type_state, 0x05)  // run by the type-state step
    FIELD(s16, contact_timer, 0x40)
};

/// Values of the main state byte +0x04; 2 and 4 and above are idle.
struct MainState {
    enum : u8 { set_up, run, idle, retire };
};

// The byte climbs by one from waiting to timer_ended, and the run after that puts it back to
// waiting.
enum ContactSubState : u8 { waiting, timer_running, timer_ended };

constexpr Cell<u32> word_800ECFE8 = resource_ptr_table[36], resource_word = resource_ptr_table[37];
constexpr Address part_table = 0x8013F1B8;
constexpr Routine configure_parts{0x8012BBDC}, state_routine{0x8012BCE8};  // the latter is the type-state step

constexpr int set_up_a1 = 3, id_36 = 36, mode_1 = 1, type_state_4 = 4;
constexpr u8 starts_timer = 3;
constexpr int contact_time = 30, a0_while_mode_byte_set = 97, a0_while_mode_byte_clear = 98;

constexpr Ref<TwoModeObject> self{s1};

/// The progress bit of its kind.
bool kind_bit_set() { return progress_800BFA13 >> (self->kind_03() & 31) & 1; }

// On success it ends by raising the main state from 0 to 1, so later calls go to run. The early
// returns leave before that increment.
Answer set_up() {
    constexpr Int retry{v0};

    SECTION(0x8012C000) {
        BLOCK(0x8012C000, 7);
        // s0 held the main state until this line. Nothing later in set_up may read it as such,
        // which is why the state byte is incremented in the object itself.
        s0 = resource_ptr_table.address;
        CALL(resident_800519E0(self, set_up_a1, word_800ECFE8, part_table), 0x8012C01C, 2);
        // A nonzero answer leaves the main state at set_up, so the same call is made again next
        // time.
        if (retry) return done();
        BLOCK(0x8012C024, 9);
        self->resource() = resource_word;
        if (progress_800BF873) {
            BLOCK(0x8012C048, 2);
            // The object is retired before its parts are configured or its extents set; the next
            // call then goes to the retire case.
            self->main_state() = MainState::retire;
            return done();
        }
        BLOCK(0x8012C050, 7);
        // The low five bits of the kind pick the bit: kind 3 with 0x08 set gives (0x08 >> 3) & 1 =
        // 1. A set bit skips configure_parts and leaves 0 in a2, a clear one leaves 1, and a2
        // stays loaded for the call to resident_80077C40.
        if (kind_bit_set()) {
            BLOCK(0x8012C06C, 5);
            self->mode_byte() = 0;
            a2 = 0;
        } else {
            BLOCK(0x8012C080, 3);
            CALL(configure_parts(self, mode_1, id_36), 0x8012C08C, 4);
            a2 = 1;
        }
        JOIN(0x8012C09C, 2);
        a0 = self, a1 = resident_8001B7B0;
        CALL(resident_80077C40(), 0x8012C0A4, 16);
        self->kind_active_byte() = ActorFlag::bit_0x01;
        set_extents(self, 400, 800, 180, 180);
        self->flag_29() = 0;
        self->flag_byte() = 0;
        ++self->main_state();
        if (self->mode_byte() == 0) {
            BLOCK(0x8012C0E4, 3);
            self->type_state() = type_state_4;
        }
        return done();
    }
}

Answer run() {
    constexpr Int test_answer{v0}, sub_state{v1}, main_state{s0};

    SECTION(0x8012C0F0) {
        BLOCK(0x8012C0F0, 2);
        CALL(resident_8007778C(self), 0x8012C0F8, 2);
        // A zero answer skips the timer as well, so a running countdown stands still for that run,
        // while both flag bytes are still cleared.
        if (!test_answer) goto clear_flags;
        BLOCK(0x8012C100, 2);
        CALL(resident_80076D68(self), 0x8012C108, 4);
        sub_state = self->sub_state();
        PASS(0x8012C118, 2, sub_state != timer_running);
        PASS(0x8012C120, 2, sub_state < timer_running);
        PASS(0x8012C128, 2, sub_state > timer_running);
        PASS(0x8012C130, 2, sub_state > timer_ended);
        SELECT(sub_state)
        WHEN(timer_running) {
            BLOCK(0x8012C190, 7);
            // The timer is lowered first and then tested. Started at 30, it reads 29 after the
            // next run that gets here and 0 after the thirtieth, which moves the sub-state to 2.
            if (u16(self->contact_timer() = s16(self->contact_timer() - 1)) == 0) {
                BLOCK(0x8012C1AC, 4);
                self->kind_active_byte() = ActorFlag::flag_0x02;
                ++self->sub_state();
            }
            goto type_state_step;
        }
        WHEN(waiting, timer_ended) {
            // An ended timer is tidied up and then treated as waiting in the same run, so a new
            // contact can restart it at once. The reset to 0 must come first, because the start
            // below increments the byte and has to arrive at 1.
            if (sub_state == timer_ended) {
                BLOCK(0x8012C138, 4);
                self->kind_active_byte() = main_state;  // 1 here
                self->sub_state() = waiting;
                progress_800BF809 = 0;
            }
            JOIN(0x8012C148, 4);
            if (self->flag_byte() == starts_timer) {
                BLOCK(0x8012C158, 7);
                self->contact_timer() = contact_time;
                ++self->sub_state();
                if (self->mode_byte()) {
                    BLOCK(0x8012C174, 1);
                    a0 = a0_while_mode_byte_set;
                } else {
                    a0 = a0_while_mode_byte_clear;
                }
                JOIN(0x8012C178, 2);
                a1 = 65;
                CALL(resident_8004ED94(), 0x8012C180, 4);
                // On a restart in the same run the byte goes to 0 above and back to 1 here.
                progress_800BF809 = 1;
            }
            goto type_state_step;
        }
        BLOCK(0x8012C1BC, 1);
    // All sub-states meet here, including values above 2, so the type-state step does not depend
    // on the timer.
    type_state_step:
        BLOCK(0x8012C1C0, 2);
        CALL(state_routine(self, id_36), 0x8012C1C8, 2);
        CALL(resident_800518FC(self), 0x8012C1D0);
    clear_flags:
        BLOCK(0x8012C1D0, 3);
        // Both bytes are cleared at the end of the run, so a contact value counts for one run only
        // and must be written again to start another timer.
        self->flag_29() = 0;
        self->flag_byte() = 0;
        return done();
    }
}

Answer two_mode_object() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Int main_state{s0};

    STORES(0x8012C02C, 0x8012C04C, 0x8012C06C, 0x8012C0A8, 0x8012C0B0, 0x8012C0B8, 0x8012C0C0, 0x8012C0C4, 0x8012C0D0,
           0x8012C0D4, 0x8012C0E0, 0x8012C0EC, 0x8012C13C, 0x8012C140, 0x8012C144, 0x8012C158, 0x8012C168, 0x8012C18C,
           0x8012C19C, 0x8012C1B0, 0x8012C1B8, 0x8012C1D0, 0x8012C1D8);
    ROUTINE(0x8012BFA8, 9) {
        frame.open();
        self = a0;
        main_state = self->main_state();
        // The main state is loaded once, before the dispatch, so a state that set_up stores takes
        // effect on the next call.
        if (main_state == MainState::run) {
            RUN(0x8012C0F0, 0x8012C1D0, run());
            goto exit;
        }
        RUN(0x8012BFCC, 0x8012BFF0, section::pass_tree_of_three(main_state));
        SELECT(main_state)
        WHEN(MainState::set_up) RUN(0x8012C000, 0x8012C0E4, set_up());
        WHEN(MainState::retire) {
            BLOCK(0x8012BFF8, 2);
            BLOCK(0x8012C1DC, 2);
            CALL(resident_8007A624(self), 0x8012C1E4);
        }
    exit:
        BLOCK(0x8012C1E4, 5);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_z, func_8012BFA8, two_mode_object());
