// The sealed door: it turns the main actor away until release_sequence_stage reaches 2, then breaks its seal with
// three bursts and a new leaf, and from then on is a passage that lets the main actor in from its own entrance or out
// to the door's exit. Its mode says which.
#include "overlays/stage-e/doors/door.h"

namespace stage_e_doors {
namespace {

// The mode is kept in phase() and state() counts the steps inside it, so one state number means
// something different in each mode. The modes run 0, 1, 2, and no line of this door's code sets an
// earlier one.
enum Mode : u8 { mode_sealed, mode_breaking, mode_passage };
enum Sealed : u8 { sealed_waiting, sealed_refused };
enum Breaking : u8 { breaking_starts, breaking_counts };

// The sealed mode tests for at least 2, so a stage that already stands at 3 starts the breaking as
// well.
constexpr u8 seal_breaks = 2, seal_broken = 3;  // stages of release_sequence_stage
constexpr s32 sealed_label = 133, refusal_notice = 52;
constexpr s32 breaking_frames = 30;
constexpr s32 seal_effect = 1, seal_effect_bias = -16, breaking_sound = 45, broken_leaf_model = 72, model_bank = 12;
constexpr u8 passage_section = 32, section_after_passage = 31;
// This already contains the 0x100 bit that request_passage has to add to a door's own destination.
constexpr u16 sealed_door_destination = 0x900;

/// Where the seal bursts, one after the other.
struct Burst {
    s16 x, y, z;
};
constexpr Burst bursts[] = {{19500, -2028, 7520}, {19656, -2243, 7575}, {19490, -2211, 7379}};

/// The seal breaks over 31 frames: bursts, a sound and the broken leaf in the first, then a count from 30. Nonzero in
/// the frame in which the count runs out.
Answer break_seal() {
    constexpr Frame frame{56, 40, s1, ra, s0};
    constexpr Ref<Door> self{s1};
    constexpr LocalRecord<Position> burst{16};
    constexpr Local<u32> burst_flags{32};
    constexpr Int step{v1}, left{v0};

    ROUTINE(0x8012540C, 10) {
        frame.open();
        // One cleared word serves all three bursts; its address stays in s0, which the calls
        // preserve.
        burst_flags = 0;
        self = a0;
        step = self->state();
        v0 = 1;
        // Only 0 and 1 are steps here; with any other state the routine does nothing and answers
        // 0.
        if (step == breaking_counts) goto count;
        BLOCK(0x80125434, 2);
        if (step >= 2) goto not_yet;
        BLOCK(0x8012543C, 2);
        if (step != breaking_starts) goto not_yet;
        BLOCK(0x80125444, 14);
        // Advancing the state first makes the bursts, the sound and the model change happen once;
        // the next call goes to the count.
        self->state() = breaking_counts;
        s0 = burst_flags.address();
        // The same stack record is refilled before each call, so the three coordinates must be
        // written before each burst is spawned.
        burst->x() = bursts[0].x;
        burst->y() = bursts[0].y;
        burst->z() = bursts[0].z;
        CALL(spawn_effect_with_heading(seal_effect, word(burst), seal_effect_bias, s0), 0x8012547C, 11);
        burst->x() = bursts[1].x;
        burst->y() = bursts[1].y;
        burst->z() = bursts[1].z;
        CALL(spawn_effect_with_heading(seal_effect, word(burst), seal_effect_bias, s0), 0x801254A8, 11);
        burst->x() = bursts[2].x;
        burst->y() = bursts[2].y;
        burst->z() = bursts[2].z;
        CALL(spawn_effect_with_heading(seal_effect, word(burst), seal_effect_bias, s0), 0x801254D4, 4);
        CALL(play_sound(breaking_sound, -24, -40), 0x801254E4, 4);
        CALL(set_part_model(self->part(0), model_bank, broken_leaf_model), 0x801254F4, 3);
        v0 = breaking_frames;
        // This call does not count down itself. The next one leaves 29, the 31st call of the
        // routine leaves 0 and the 32nd reaches -1, which ends the breaking.
        self->countdown() = breaking_frames;
        goto not_yet;

    count:
        BLOCK(0x80125500, 8);
        v1 = -1;
        // The count is lowered before the test, and the cast makes a halfword of 0xFFFF compare as
        // -1.
        left = s16(--self->countdown());
        if (left != -1) goto not_yet;
        BLOCK(0x80125520, 4);
        // The stage is recorded in the same call that answers 1, the answer on which sealed_door
        // moves to the passage mode.
        release_sequence_stage = seal_broken;
        v0 = 1;
        goto finish;

    not_yet:
        BLOCK(0x80125530, 1);
        // v0 still holds a call's answer or the count here, so it must be cleared or the caller
        // would take the seal for broken.
        v0 = 0;
    finish:
        JOIN(0x80125534, 5);
        return frame.ret();
    }
}

constexpr Table<u32> passage_steps{0x80109C18};
constexpr u32 passage_step_count = 5;
// Only the steps that are entered by name are listed; 1, 2 and 4 are reached by adding one to the
// state.
enum PassageStep : u8 { passage_let_in, passage_waits = 3 };

/// The passage of the broken door, five steps in the table's order: a main actor coming in from its entrance finds the
/// leaf open and it shuts behind it; a touch opens it again and asks for the exit.
Answer sealed_door_passage() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<Door> self{s0};
    constexpr Int step{v1}, left{v0};

    ROUTINE(0x80125548, 10) {
        frame.open();
        self = a0;
        step = self->state();
        a0 = main_actor;
        v0 = 0x80110000;
        // This bound protects the table lookup. It also ends the passage: the last step raises the
        // state from 4 to 5, after which the routine does nothing.
        if (u32(step) >= passage_step_count) goto finish;
        BLOCK(0x80125570, 7);
        JUMP(passage_steps[u32(step)], v0)
        CASE(0x8012558C, 5) {
            v1 = area_section;
            v0 = passage_waits;
            // Any section other than 32 skips the three steps of letting in and goes straight to
            // waiting for a touch.
            if (v1 != passage_section) {
                BLOCK(0x801255D4, 2);
                self->state() = passage_waits;
                goto finish;
            }
            BLOCK(0x801255A0, 11);
            self->countdown() = countdown_start;
            self->flags() = 2;
            self->turning_offset() = leaf_open;
            // The record already holds state 1 when resident_80072EFC receives it.
            ++self->state();
            CALL(resident_80072EFC(self), 0x801255CC, 2);
            goto finish;
        }
        CASE(0x801255DC, 8) {
            v1 = -1;
            // The count ends at -1, not 0, so a start of n lasts n + 1 calls.
            left = s16(--self->countdown());
            if (left != -1) goto finish;
            BLOCK(0x801255FC, 5);
            ++self->state();
            goto finish;
        }
        CASE(0x80125610, 2) {
            CALL(resident_80072F14(self), 0x80125618, 2);
            // An answer of 0 keeps the step, so resident_80072F14 is called again on the next
            // frame until it answers nonzero.
            if (v0 == 0) goto finish;
            BLOCK(0x80125620, 8);
            self->flags() = 1;
            ++self->state();
            // Step 0 looks for section 32, so once this is written a passage started afresh would
            // go directly to waiting.
            area_section = section_after_passage;
            goto finish;
        }
        CASE(0x80125640, 4) {
            RUN(0x80125650, 0x80125660, main_actor_at_door(self));
            if (!passed()) goto finish;
            BLOCK(0x80125670, 9);
            // Leaving the step here keeps the gate copy and the sound to one frame per touch.
            ++self->state();
            v1 = scene_gate;
            object_gate_byte = scene_gate;
            CALL(play_sound(23, 0, 15), 0x80125694, 2);
            goto finish;
        }
        CASE(0x8012569C, 2) {
            CALL(resident_80072E60(self), 0x801256A4, 2);
            // The exit is asked for only when resident_80072E60 answers nonzero; until then this
            // step repeats.
            if (v0 == 0) goto finish;
            BLOCK(0x801256AC, 12);
            ++self->state();
            transition_style = 0;
            exit_request = plain_transition;
            transition_state = 2;
            exit_destination = sealed_door_destination;
        }
        END_JUMP

    finish:
        JOIN(0x801256DC, 4);
        return frame.ret();
    }
}

// These must stay equal to the ROUTINE addresses of break_seal and sealed_door_passage, which
// sealed_door calls through them.
constexpr Routine breaking_step{0x8012540C}, passage_step{0x80125548};

/// The door's step: refused while sealed, then the breaking, then the passage. Its label goes on every frame.
Answer sealed_door() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<Door> self{s0};
    constexpr Int mode{v1}, refused{v1};

    ROUTINE(0x801256EC, 8) {
        frame.open();
        self = a0;
        // The mode is read once per call, so a change made below takes effect on the next frame.
        mode = self->phase();
        v0 = 1;
        if (mode == mode_breaking) goto breaking;
        RUN(0x8012570C, 0x8012572C, section::pass_short_tree_of_three(mode));
        if (mode == mode_sealed) goto sealed;
        if (mode == mode_passage) goto passage;
        goto label;

    sealed:
        BLOCK(0x80125734, 6);
        refused = self->state();
        {
            // The stage is tested before the refusal steps, so the seal starts to break from
            // either of them and without a touch.
            const bool breaks = release_sequence_stage >= seal_breaks;
            // v0 carries the next mode to change_mode, so it must be set before the branch.
            v0 = mode_breaking;
            if (breaks) goto change_mode;
        }
        BLOCK(0x8012574C, 2);
        if (refused == sealed_refused) goto wait_for_release;
        BLOCK(0x80125754, 4);
        if (refused >= 2) goto at_0x8012576C;
        BLOCK(0x80125764, 2);
        if (refused == sealed_waiting) goto wait_for_touch;
        BLOCK(0x8012576C, 2);
        goto label;
    wait_for_touch:
        BLOCK(0x80125774, 4);
        RUN(0x80125784, 0x80125794, main_actor_at_door(self));
        if (!passed()) goto label;
        BLOCK(0x801257A4, 4);
        // Moving to the refused step stops the notice and the sound from repeating while the main
        // actor stays at the door.
        self->state() = sealed_refused;
        CALL(show_notice(refusal_notice), 0x801257B4, 4);
        CALL(play_refusal_sound(15), 0x801257C4, 2);
        goto label;
    wait_for_release:
        BLOCK(0x801257CC, 4);
        // A new refusal needs the contact to have ended and the main actor to be on the side given
        // by sequence_parameter().
        if (self->contact()) goto label;
        BLOCK(0x801257DC, 5);
        {
            // Only the lowest bit counts: with a parameter of 1, a side of 3 gives 1 and rearms
            // the door, while 2 gives 0 and leaves it refused.
            const u8 side = main_actor->side() & 1;
            if (side != self->sequence_parameter()) goto label;
        }
        BLOCK(0x801257F0, 2);
        self->state() = sealed_waiting;
        goto label;

    breaking:
        BLOCK(0x801257F8, 2);
        CALL(breaking_step(self), 0x80125800, 2);
        {
            const bool broken = v0 != 0;
            v0 = mode_passage;
            if (!broken) goto label;
        }
    change_mode:
        BLOCK(0x80125808, 1);
        self->phase() = u8(v0);
        JOIN(0x8012580C, 3);
        // Both earlier modes can end in state 1. Without this reset the breaking would begin at
        // its count and skip the bursts, and the passage would begin at step 1.
        self->state() = 0;
        self->sub_state() = 0;
        goto label;

    passage:
        BLOCK(0x80125818, 2);
        CALL(passage_step(self), 0x80125820);
    label:
        BLOCK(0x80125820, 1);
        a0 = self;
        JOIN(0x80125824, 2);
        CALL(resident_800735F4(self, sealed_label), 0x8012582C, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_e_doors

BODY(stage_e, func_8012540C, stage_e_doors::break_seal());
BODY(stage_e, func_80125548, stage_e_doors::sealed_door_passage());
BODY(stage_e, func_801256EC, stage_e_doors::sealed_door());
