// The four-part swing actor: built from four part records, folded while the progress byte 0x800BF9D6 is below 13 and
// flat from 13 on. Folded, it waits until that byte is 12, swings its parts out flat over 128 frames, shakes them for
// six and writes 13 there. In state 1, while byte +1 is nonzero, each part's byte +0x3F is 40 while resident_800781E0
// answers below 1000 for the offsets from the actor to ref_position, and 0 otherwise.
#include "game/compare_tree.h"
#include "game/mode.h"
#include "game/progress.h"
#include "game/scratchpad.h"
#include "game/services.h"

namespace stage_f_swing_actor {
namespace {

// swing_angle has two readings. While swinging it is an angle whose cosine gives the parts' k, and
// while shaking it holds k itself, so code that reads it has to know the sub-state.
struct SwingActor : Actor {
    FIELD(u8, swing_sub_state, 0x05)  // its swing sub-state, a SwingSubState
    FIELD(s16, shake_counter, 0x40)
    FIELD(u8, sequence_run, 0x5E)  // 1 once the sequence has run: here, or found at set-up from 13 on
    FIELD(s16, swing_angle, 0x60)
};

// The order matters, because waiting and swinging move on by adding 1. The value done is assigned
// outright and matches no branch of the frame routine, which then runs just its tail.
enum SwingSubState : u8 { waiting, swinging, shaking, done = 10 };

// The set-up adds 1 to reach built, so set_up and built must stay neighbours. In halted, dispatch
// does no work.
struct State {
    enum : u8 { set_up, built, halted, not_built };
};

constexpr Array<PartPlacement> swing_part_layout{0x80133254};
// set_part_angles writes slots 0 to 3 without looking at part_count, so a lower total would leave
// it writing through slots that the set-up had not filled.
constexpr u8 part_total = 4;
constexpr u8 byte_09_0D_value = 4;                       // what the set-up writes to bytes +9 and +0xD
constexpr s32 resident_80051B04_a1 = 12, first_a2 = 44;  // a2 is 44 plus the part index
constexpr u8 byte_3F_near = 40;
constexpr u32 near_range = 1000;

constexpr u8 swing_start_value = 12, done_value = 13;  // of story_step
// The swing joins the folded pose without a jump: the cosine of angle 0 is 4096, and 4096 >> 2 is
// 1024, the k that the set-up used.
constexpr s32 fold = 1024;                             // the swing's k while folded, and its end angle
constexpr s16 swing_speed = 8;
constexpr s16 shake_frames = 6;
constexpr s32 shake_spread = 0x3F;
constexpr s32 swing_step_id = 23, swing_step_a1 = -10, swing_step_pace = 7, swing_end_id = 134;
constexpr s32 tail_a3 = -608;

constexpr Routine set_up_routine{0x8011CF1C}, swing_frame{0x8011D10C};

/// The angle pattern of k: k, -2k, 2k and -2k into +0xC of parts 0 to 3.
void set_part_angles(Ptr<SwingActor> self, s32 k) {
    // Folded, with k = 1024, the four parts get 1024, -2048, 2048 and -2048; with k = 0 all four
    // are flat.
    self->part()[0]->angle_0C() = k;
    self->part()[1]->angle_0C() = -(k << 1);
    self->part()[2]->angle_0C() = k << 1;
    self->part()[3]->angle_0C() = -(k << 1);
}

Answer set_up() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Ref<SwingActor> self{s0};
    constexpr Int index{s1}, layout{s2};

    ROUTINE(0x8011CF1C, 14) {
        frame.open();
        self = a0;
        self->part_count() = part_total;
        // The count is tested before the first part is requested, so a shortage leads to not_built
        // with no part taken.
        if (object_stack_count < part_total) {
            BLOCK(0x8011CF54, 2);
            self->main_state() = State::not_built;
            goto finish;
        }
        BLOCK(0x8011CF5C, 6);
        self->byte_09() = byte_09_0D_value;
        self->byte_0D() = byte_09_0D_value;
        self->byte_0B() = 0;
        index = 0;
        layout = swing_part_layout.address;
        if (self->part_count() == 0) goto parts_taken;
        do {
            BLOCK(0x8011CF74, 2);
            CALL(resident_8007AAE8(), 0x8011CF7C, 37);
            self->part()[index] = v0;
            place_part_clearing_08_to_0C(self->part()[index], swing_part_layout[index]);
            self->part()[index]->byte_3F() = byte_3F_near;
            // The parts get the numbers 44, 45, 46 and 47 in slot order.
            CALL(resident_80051B04(self->part()[index], resident_80051B04_a1, first_a2 + s32(index)), 0x8011D010, 8);
            ++index;
        } while (s16(index) < s32(self->part_count()));

    parts_taken:
        BLOCK(0x8011D030, 6);
        // A set-up that finds 13 or more skips the sequence and starts flat. One that finds 12
        // still starts folded, and the next frame begins the swing.
        if (story_step < done_value) {
            BLOCK(0x8011D048, 16);
            self->sequence_run() = 0;
            set_part_angles(self, fold);
            self->swing_sub_state() = waiting;
            goto built;
        }
        BLOCK(0x8011D088, 12);
        self->sequence_run() = 1;
        set_part_angles(self, 0);
        self->swing_sub_state() = done;
    built:
        JOIN(0x8011D0B8, 15);
        self->kind_active_byte() = 1;
        set_extents(self, 192, 384, 1216, 1216);
        // Reached from state 0, this gives built, so the frame routine first runs on the next
        // dispatch.
        v0 = self->main_state() + 1;
        self->main_state() = v0;
    finish:
        JOIN(0x8011D0F4, 6);
        return frame.ret();
    }
}

Answer swing_frame_body() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<SwingActor> self{s0};
    // Both names stand for v1, so the sub-state is gone once k has been set.
    constexpr Int sub_state{v1}, k{v1};

    ROUTINE(0x8011D10C, 8) {
        frame.open();
        self = a0;
        sub_state = self->swing_sub_state();
        // This 1 stays in a0 until the last shaking frame stores it in sequence_run. A call placed
        // on that path could destroy it.
        a0 = 1;
        if (sub_state == swinging) goto swing;
        RUN(0x8011D12C, 0x8011D150, section::pass_tree_of_three(sub_state));
        SELECT(sub_state)
        WHEN(waiting) {
            BLOCK(0x8011D158, 5);
            // The test is for equality: if story_step goes from 11 to 13 between two frames, the
            // actor stays folded. Counting the run that sees 12 as the first, 128 swinging and 6
            // shaking runs follow, so 13 is written on run 135.
            if (story_step != swing_start_value) goto common_tail;
            BLOCK(0x8011D16C, 6);
            self->swing_angle() = 0;
            self->swing_sub_state() = self->swing_sub_state() + 1;
            goto common_tail;
        }
        WHEN(shaking) {
            goto shake;
        }
        goto common_tail;

    swing:
        BLOCK(0x8011D184, 9);
        v0 = self->swing_angle() + swing_speed;
        self->swing_angle() = v0;
        // On the 128th step the angle reaches 1024. The same frame still goes through the turn
        // below, where the cosine is 0, so the parts are flat before the shaking begins.
        if (s16(v0) >= fold) {
            BLOCK(0x8011D1A8, 2);
            CALL(resident_80074590(swing_end_id, 0, 0), 0x8011D1B0, 8);
            self->swing_angle() = fold;
            self->shake_counter() = 0;
            self->swing_sub_state() = self->swing_sub_state() + 1;
            goto turn;
        }
        BLOCK(0x8011D1D0, 5);
        // Passes when the low three bits of frame_pacing are 0, one value in eight.
        if ((frame_pacing & swing_step_pace) != 0) goto turn;
        BLOCK(0x8011D1E4, 2);
        CALL(resident_80074590(swing_step_id, swing_step_a1, 0), 0x8011D1EC);
    turn:
        BLOCK(0x8011D1EC, 3);
        CALL(resident_cos(self->swing_angle()), 0x8011D1F8, 15);
        // Halfway, at angle 512, the cosine is about 2896, so k is 724 and the parts get 724,
        // -1448, 1448 and -1448.
        set_part_angles(self, s32(v0) >> 2);
        goto common_tail;

    shake:
        BLOCK(0x8011D234, 12);
        v0 = self->shake_counter() + 1;
        self->shake_counter() = v0;
        // Runs 1 to 5 take a random k from 0 to 63; the sixth sets k to 0 and ends the sequence
        // with the parts flat.
        if (s16(v0) < shake_frames) {
            BLOCK(0x8011D264, 2);
            CALL(resident_rand(), 0x8011D26C, 3);
            self->swing_angle() = v0 & shake_spread;
            goto shaken;
        }
        BLOCK(0x8011D278, 4);
        self->sequence_run() = a0;
        story_step = done_value;
        self->swing_angle() = 0;
        self->swing_sub_state() = done;
    shaken:
        JOIN(0x8011D288, 9);
        k = u16(self->swing_angle());
        set_part_angles(self, k);

    common_tail:
        // Each sub-state ends here, so these two calls are also made while the actor waits and
        // after it is done.
        JOIN(0x8011D2AC, 5);
        CALL(resident_800779D0(self, 0, 0, tail_a3), 0x8011D2C0, 2);
        CALL(resident_800517F8(self), 0x8011D2C8, 4);
        return frame.ret();
    }
}

Answer dispatch() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<SwingActor> self{s0};
    // index and byte_3F_value share a0 and a1 with the arguments of the distance call, so they can
    // be set only after it.
    constexpr Int state{v1}, index{a0}, byte_3F_value{a1};

    ROUTINE(0x8011D2D8, 8) {
        frame.open();
        self = a0;
        state = self->main_state();
        if (state == State::built) goto run;
        RUN(0x8011D2F8, 0x8011D324, section::pass_tree_of_four(state));
        SELECT(state)
        WHEN(State::set_up) {
            BLOCK(0x8011D32C, 2);
            CALL(set_up_routine(self), 0x8011D334, 2);
            goto finish;
        }
        WHEN(State::not_built) {
            goto not_built;
        }
        goto finish;

    run:
        BLOCK(0x8011D33C, 2);
        CALL(swing_frame(self), 0x8011D344, 4);
        // With the gate at 0 the parts keep the +0x3F bytes they had.
        if (self->distance_pass_gate() == 0) goto finish;
        BLOCK(0x8011D354, 8);
        {
            // Both reference halves are read before the actor's.
            const s32 ref_x = ref_position->x();
            const s32 ref_z = ref_position->z();
            const s32 own_x = self->x();
            const s32 own_z = self->z();
            a0 = ref_x - own_x;
            a1 = ref_z - own_z;
        }
        CALL(resident_800781E0(a0, a1), 0x8011D374, 3);
        byte_3F_value = 0;
        // The comparison is unsigned: 999 is near, 1000 is not, and a negative answer would count
        // as far.
        if (word(v0) >= near_range) goto measured;
        BLOCK(0x8011D380, 1);
        byte_3F_value = byte_3F_near;
    measured:
        JOIN(0x8011D384, 4);
        index = 0;
        // The loop below tests at its end, so a count of 0 has to be turned away here.
        if (self->part_count() == 0) goto finish;
        BLOCK(0x8011D394, 6);
        do {
            JOIN(0x8011D3AC, 17);
            self->part()[index]->byte_3F() = byte_3F_value;
            ++index;
        } while (s32(index) < s32(self->part_count()));
        BLOCK(0x8011D3F0, 2);
        goto finish;

    not_built:
        BLOCK(0x8011D3F8, 2);
        CALL(resident_8007A624(self), 0x8011D400);
    finish:
        BLOCK(0x8011D400, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_f_swing_actor

BODY(stage_f, func_8011CF1C, stage_f_swing_actor::set_up());
BODY(stage_f, func_8011D10C, stage_f_swing_actor::swing_frame_body());
BODY(stage_f, func_8011D2D8, stage_f_swing_actor::dispatch());
