// The trio's behaviour: it gives each fragment the record's place and a speed away from a fixed point with some
// jitter, then moves them for nineteen frames under a pull while the record spins, and ends.
#include "game/resources.h"
#include "overlays/stage-z/scattering-trio/trio.h"

namespace trio {
namespace {

/// The shared data block, whose words at these offsets are byte offsets from its start to the two model blocks.
constexpr Cell<u32> shared_block = resource_ptr_table[12];
constexpr u32 fragments_0_2_model_offset = 0x150, fragment_1_model_offset = 0x154;

/// Values of the main state; 3 behaves as 2, and 4 and above do nothing.
enum State : u8 { start, state_1, state_2, state_3 };

constexpr s32 fixed_x = 11266, fixed_y = -12608, fixed_z = 19563, drift_shift = 4;
constexpr s32 jitter_centre = 0x4000, jitter_shift = 8, spin_shift = 8, pull = 6, frames = 20;

constexpr Ref<Trio> self{s3};
constexpr Cursor<Fragment> fragment{s0};
constexpr Int left{s2}, main_state{v1}, random{v0}, frames_left{v0};
constexpr Ref<Record> block{v1};

s32 jitter() { return (random - jitter_centre) >> jitter_shift; }

void take_models() {
    block = shared_block;
    self->fragments_0_2_model_block() = word(block) + at<u32>(word(block) + fragments_0_2_model_offset);
    self->fragment_1_model_block() = word(block) + at<u32>(word(block) + fragment_1_model_offset);
}

/// The y speed is seeded from the z offset and the z speed from the y offset.
void seed_fragment() {
    fragment->x() = self->x();
    fragment->y() = self->y();
    fragment->z() = self->z();
    fragment->speed_x() = (self->x() - fixed_x) >> drift_shift;
    fragment->speed_z() = (self->y() - fixed_y) >> drift_shift;
    fragment->speed_y() = (self->z() - fixed_z) >> drift_shift;
}

void move_fragment() {
    fragment->x() += fragment->speed_x();
    fragment->y() += fragment->speed_y();
    fragment->speed_y() += pull;
    fragment->z() += fragment->speed_z();
}

Answer scatter() {
    constexpr Frame frame{40, 16, s3, s2, s1, s0, ra};

    ROUTINE(0x80138C64, 11) {
        frame.open();
        self = a0;
        main_state = self->main_state();
        PASS(0x80138C90, 3, main_state != State::state_1);
        PASS(0x80138C9C, 4, main_state == State::start);
        PASS(0x80138CAC, 3, main_state >= State::state_2);
        PASS(0x80138CB8, 2, main_state >= 4);
        SELECT(main_state)
        WHEN(State::start) {
            BLOCK(0x80138CC0, 15);
            self->frames_left() = frames;
            self->main_state() = State::state_1;
            self->cleared_byte() = 0;
            take_models();
            fragment = self->fragments().address;
            left = fragment_count;
            do {
                JOIN(0x80138CFC, 23);
                seed_fragment();
                CALL(resident_rand(), 0x80138D60, 6);
                fragment->speed_x() += jitter();
                CALL(resident_rand(), 0x80138D78, 6);
                fragment->speed_z() += jitter();
                CALL(resident_rand(), 0x80138D90, 8);
                fragment->speed_y() += jitter();
                ++fragment;
            } while (--left != 0);
            BLOCK(0x80138DB0, 1);
        }
        WHEN(State::state_1) {
        }
        WHEN(State::state_2, State::state_3) goto hand_over;
        else goto done;

        JOIN(0x80138DB4, 7);
        frames_left = u8(self->frames_left() - 1);
        self->frames_left() = frames_left;
        if (frames_left == 0) {
            BLOCK(0x80138DD0, 3);
            self->main_state() = State::state_2;
            goto done;
        }
        BLOCK(0x80138DDC, 1);
        fragment = self->fragments().address;
        left = fragment_count;
        do {
            JOIN(0x80138DE0, 19);
            move_fragment();
            ++fragment;
        } while (--left != 0);
        BLOCK(0x80138E2C, 2);
        CALL(resident_rand(), 0x80138E34, 5);
        self->rotation_0() += random >> spin_shift;
        self->frame_flag() = 1;
        CALL(resident_rand(), 0x80138E48, 7);
        self->rotation_1() += random >> spin_shift;
        goto done;

    hand_over:
        BLOCK(0x80138E64, 2);
        CALL(resident_8007A624(self), 0x80138E6C);
    done:
        BLOCK(0x80138E6C, 7);
        return frame.ret();
    }
}

}  // namespace
}  // namespace trio

BODY(stage_z, func_80138C64, trio::scatter());
