// The six-step sequence object: it waits until the main actor reaches its state 18, then steps through resident
// checks, and the progress byte 0x800BF9BF follows the sequence.
#include "game/compare_tree.h"
#include "game/stage_objects.h"

namespace {

struct SequenceObject : Actor {
    FIELD(u8, sequence_state, 0x05)
    FIELD(s16, half_60, 0x60)
    FIELD(s16, half_62, 0x62)
    FIELD(s16, half_64, 0x64)
};

/// Values of the main state byte +4; 2 and 4 and above do nothing.
struct MainState {
    enum : u8 { set_up, sequence, state_2, resident_step };
};

enum Step { wait_for_main_actor, state_1, state_2, state_3, state_4, state_5, step_count };

/// The progress byte 0x800BF9BF, which follows the sequence: 1 after state 0, bit 0x80 set after state 1, 2 after
/// state 4.
constexpr u8 after_state_0 = 1, after_state_4 = 2, after_state_1 = 0x80;

constexpr u8 main_actor_state_18 = 18;
constexpr int half_60_value = 15086, half_62_value = -6975, half_64_value = 5157;
constexpr int resident_80041438_a1 = 2048, resident_80041438_a2 = 256, resident_8004ED94_a0 = 54;
constexpr int answer_1 = 1, answer_2 = 2;

constexpr Table<u32> step_cases{0x801097FC};
constexpr Routine run_sequence_step{0x801124FC};

constexpr Ref<SequenceObject> self{s0};
constexpr Ref<MainActor> main{s1};

/// One frame of the sequence; from sequence state 1 on it ends with the common tail, which hands the record to
/// resident_8004BD64 with the main actor's words +0xDC and +0xD0.
Answer run_sequence_step_body() {
    constexpr Frame frame{40, 24, s0, s1, ra};
    constexpr Local<u32> fifth_argument{16};
    constexpr Int sequence_state{v1};

    ROUTINE(0x801124FC, 12) {
        frame.open();
        self = a0;
        main = main_actor;
        if ((sequence_state = self->sequence_state()) >= step_count) goto common_tail;
        BLOCK(0x8011252C, 6);
        JUMP(step_cases[sequence_state])
        CASE(0x80112544, 4) {
            if (main->state() != main_actor_state_18) goto finish;
            BLOCK(0x80112554, 5);
            ++self->sequence_state();
            CALL(resident_80042354(1, 1), 0x80112568, 2);
            CALL(resident_80054198(main), 0x80112570, 10);
            progress_800BF9BF = after_state_0;
            self->half_60() = half_60_value;
            self->half_62() = half_62_value;
            self->half_64() = half_64_value;
            goto finish;
        }
        CASE(0x80112598, 4) {
            CALL(resident_80041438(main, resident_80041438_a1, resident_80041438_a2), 0x801125A8, 2);
            if (v0 != 0) {
                BLOCK(0x801125B0, 7);
                progress_800BF9BF |= after_state_1;
                ++self->sequence_state();
            }
            JOIN(0x801125CC, 4);
            self->heading() = u16(main->heading());
            goto common_tail;
        }
        CASE(0x801125E0, 5) {  // until the bit is cleared from outside
            if (progress_800BF9BF & after_state_1) goto common_tail_with_a0;
            BLOCK(0x801125F4, 3);
            ++self->sequence_state();
            goto common_tail;
        }
        CASE(0x80112600, 2) {
            CALL(resident_80042728(), 0x80112608, 2);
            if (v0 != 0) {
                BLOCK(0x80112610, 5);
                ++self->sequence_state();
            }
            goto common_tail;
        }
        CASE(0x80112624, 3) {
            CALL(resident_8004B528(self, 0), 0x80112630, 3);
            if (v0 != answer_1) goto common_tail;
            BLOCK(0x8011263C, 6);
            ++self->sequence_state();
            CALL(resident_8004ED94(resident_8004ED94_a0, 65), 0x80112654, 4);
            v0 = after_state_4;
            v1 = progress_page;
            goto store_after_state_4;
            // The flow controller enters here, with its own v0 and v1, and runs on into the last step.
            ENTRY(0x80112660, 1);
            at<u8>(v1 - 0x641) = v0;
            goto at_0x80112664;
        store_after_state_4:
            at<u8>(v1 - 0x641) = v0;
            goto common_tail;
        }
        CASE(0x80112664, 3) {
            CALL(resident_8004B528(self, 0), 0x80112670, 3);
            if (v0 == answer_2) {
                BLOCK(0x8011267C, 2);
                self->main_state() = MainState::resident_step;
            }
            goto common_tail;
        }
        END_JUMP

    common_tail:
        BLOCK(0x80112684, 1);
        a0 = self;
    common_tail_with_a0:
        BLOCK(0x80112688, 5);
        fifth_argument = 0;
        CALL(resident_8004BD64(a0, 0, main->word_DC(), main->word_D0()), 0x8011269C, 4);
        self->byte_01() = 1;
        CALL(resident_80077EFC(self), 0x801126AC);

    finish:
        BLOCK(0x801126AC, 5);
        return frame.ret();
    }
}

Answer behave() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Int main_state{v1};

    ROUTINE(0x801126C0, 8) {
        frame.open();
        self = a0;
        main_state = self->main_state();
        RUN(0x801126E0, 0x8011270C, section::pass_tree_of_four(main_state));
        SELECT(main_state)
        WHEN(MainState::set_up) {
            BLOCK(0x80112714, 4);
            // A nonzero byte +3 keeps it from both the set-up call and the sequence.
            if (self->byte_03() == 0) {
                BLOCK(0x80112724, 2);
                CALL(resident_8004BEF4(self), 0x8011272C);
            }
            BLOCK(0x8011272C, 5);
            ++self->main_state();
        }
        WHEN(MainState::sequence) {
            BLOCK(0x80112740, 4);
            if (self->byte_03() == 0) {
                BLOCK(0x80112750, 2);
                CALL(run_sequence_step(self), 0x80112758, 2);
            }
        }
        WHEN(MainState::resident_step) {
            BLOCK(0x80112760, 2);
            CALL(resident_8007A624(self), 0x80112768);
        }
        BLOCK(0x80112768, 4);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_z, func_801124FC, run_sequence_step_body());
BODY(stage_z, func_801126C0, behave());
