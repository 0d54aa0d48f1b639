// The phased flag object: once byte 0x800BF924 reads 255 and resident_80051B70 returns 0 for it, it runs a cycle of
// phases: a waiting time worked out from byte 0x800BF87D and the main actor's count_16E, the wait, a phase that calls
// resident_80049E54 and counts down, the clearing of its flag bit, and an idle phase; bit 0x02 of byte 0x800ED061 is
// kept set in the waiting and counting phases.
#include "game/compare_tree.h"
#include "game/game.h"

namespace {

struct PhasedFlagObject : Actor {
    FIELD(u8, phase, 0x05)  // of the active state
    FIELD(s16, wait, 0x40)
    FIELD(s16, count, 0x42)  // of phase 2
};

/// Values of the main state +0x04; 2, and 4 and up, are idle.
struct MainState {
    enum : u8 { set_up, active, idle, hand_over };
};

enum Phase : u8 { deriving_wait, waiting, counting, clearing, idle, phase_count };

constexpr u8 flag_bit_02 = 0x02;

constexpr Table<u32> phases{0x80109DF0};
constexpr int resident_80051B70_a1 = 12, resident_80051B70_a2 = 13, set_up_heading = -1024;
constexpr int wait_shift = 4, wait_bound = 60, count_start = 16;

constexpr Ref<PhasedFlagObject> self{s0};

void set_flag_bit() { resident_800ED061 = resident_800ED061 | flag_bit_02; }

Answer set_up() {
    constexpr Int answer{v0}, one{s1};

    SECTION(0x8012C250) {
        BLOCK(0x8012C250, 4);
        if (progress_800BF924 != 255) return done();
        BLOCK(0x8012C260, 3);
        CALL(resident_80051B70(self, resident_80051B70_a1, resident_80051B70_a2), 0x8012C26C, 2);
        if (answer) return done();
        BLOCK(0x8012C274, 18);
        self->extents(0) = 100;
        self->extents(1) = 200;
        self->extents(2) = 200;
        self->extents(3) = 328;
        self->byte_08() = 0;
        self->kind_active_byte() = one;
        self->flag_byte() = 0;
        self->half_54() = 0;
        self->heading() = set_up_heading;
        self->half_58() = 0;
        self->main_state() = one;  // in the call's delay slot: set-up + 1
        a0 = self;
        CALL(resident_800517F8(), 0x8012C2BC, 2);
        return done();
    }
}

Answer phased_flag_object() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Int main_state{v1}, phase{v1}, one{s1}, answer{v0}, wait{v0};

    ROUTINE(0x8012C1F8, 9) {
        frame.open();
        self = a0;
        main_state = self->main_state();
        one = 1;
        if (main_state != one) {
            RUN(0x8012C21C, 0x8012C240, section::pass_tree_of_three(main_state));
            SELECT(main_state)
            WHEN(MainState::set_up) RUN(0x8012C250, 0x8012C2BC, set_up());
            WHEN(MainState::hand_over) {
                BLOCK(0x8012C248, 2);
                BLOCK(0x8012C430, 2);
                CALL(resident_8007A624(self), 0x8012C438);
            }
            goto exit;
        }
        BLOCK(0x8012C2C4, 5);
        phase = self->phase();
        if (word(phase) >= phase_count) goto tail;
        BLOCK(0x8012C2D8, 7);
        JUMP(phases[phase])
        CASE(0x8012C2F4, 12) {
            wait = (progress_800BF87D - main_actor->count_16E()) * (1 << wait_shift);
            self->wait() = wait;
            if (s16(wait) < wait_bound) {
                BLOCK(0x8012C324, 7);
                self->wait() = wait_bound - wait;
                self->phase() = phase + 1;
            } else {
                BLOCK(0x8012C340, 4);
                self->phase() = phase + 2;
            }
            JOIN(0x8012C350, 3);
            self->count() = count_start;
        }
        CASE(0x8012C35C, 7) {
            if (u16(self->wait() = s16(self->wait() - 1)) == 0) ++self->phase();
            goto flag;
        }
        CASE(0x8012C38C, 3) {
            CALL(resident_80049E54(self, 1), 0x8012C398, 2);
            if (!answer) goto flag;
            BLOCK(0x8012C3A0, 7);
            if (u16(self->count() = s16(self->count() - 1)) != 0) {
                BLOCK(0x8012C3BC, 6);
                if (main_actor->count_16E() != progress_800BF87D) goto count_goes_on;
            }
            BLOCK(0x8012C3D4, 4);
            ++self->phase();
        count_goes_on:
            JOIN(0x8012C3E4, 2);
            self->byte_07() = 0;
            JOIN(0x8012C3EC, 6);
            set_flag_bit();
            goto tail;
        flag:
            BLOCK(0x8012C378, 5);
            set_flag_bit();
        }
        CASE(0x8012C404, 7) {
            resident_800ED061 = resident_800ED061 & ~flag_bit_02;
            self->phase() = deriving_wait;
        }
        ALSO(0x8012C420);
        END_JUMP_WITH_WORD
    tail:
        JOIN(0x8012C420, 2);
        CALL(resident_8007778C(self), 0x8012C428, 2);
        self->flag_byte() = 0;
    exit:
        BLOCK(0x8012C438, 5);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_z, func_8012C1F8, phased_flag_object());
