// The set D object's aim-and-emit cycle: for a random period it keeps its aim on the main actor and now and then emits
// a child from the point of part 3, then closes with three entries of its table and goes back to its wake-up state.
#include "game/stage-e/routines.h"
#include "overlays/stage-e/behaviour-set-d/set_d.h"

namespace stage_e::set_d {
namespace {

// A sub-state machine runs one step per call: it picks a period, emits while phase_counter runs
// down, starts its closing entries one by one, and rests. phase_counter times both the emitting
// and the rest, so the chosen period is also kept in emission_period. interval_counter spaces the
// emissions within the period. The two middle steps do not count calls but wait for the status to
// read 1 before they start the next entry.
enum EmitStep : u8 { choosing, emitting, sub_state_2, sub_state_3, resting };

constexpr Table<u32> emit_steps{0x80109A34};
constexpr u8 emit_step_count = 5;
constexpr s32 start_cue = 137, cadence_cue = 138, child_kind = 1, offset_pair_5 = 5, offset_pair_2 = 2;
constexpr s32 short_period = 60, middle_period = 90, long_period = 150, rest_after = 90;
constexpr u16 first_emission = 10, emission_interval = 4;
constexpr s32 aim_at_main_actor = 0, parameter_4 = 4, parameter_12 = 12;

/// One step of the cycle by the sub-state. The period of emission is a random pick of 0 to 15: short below 4, middle
/// below 11, else long.
Answer aim_and_emit_body() {
    constexpr Frame frame{48, 32, s0, s1, ra};
    constexpr Ref<SetDObject> self{s1};
    constexpr Int period{v0}, r{v1}, angle{s0}, elevation{s0}, c{s0}, status{s0}, child{v0}, entry{a1};
    constexpr Var<u8> step{v1}, step_now{v1};
    constexpr LocalTable<s16> start_point{0x10};
    constexpr LocalRecord<ShortVector> velocity{0x18};

    ROUTINE(0x8011C998, 10) {
        frame.open();
        self = a0;
        step = self->sub_state();
        // Sub-states of 5 and up have no table entry and return with nothing done.
        if (step >= emit_step_count) goto done;
        BLOCK(0x8011C9C0, 7);
        JUMP(emit_steps[u32(step)])
        CASE(0x8011C9DC, 2) {
            CALL(resident_rand(), 0x8011C9E4, 4);
            r = v0 & 15;
            period = short_period;
            // Of the 16 values, 0 to 3 give 60 calls, 4 to 10 give 90 and 11 to 15 give 150.
            if (s32(r) < 4) goto chosen;
            BLOCK(0x8011C9F4, 3);
            period = middle_period;
            if (s32(r) < 11) goto chosen;
            BLOCK(0x8011CA00, 1);
            period = long_period;
        chosen:
            JOIN(0x8011CA04, 9);
            self->phase_counter() = u16(period);
            period = self->phase_counter();
            self->interval_counter() = first_emission;
            self->emission_period() = u16(period);
            CALL(resident_80074590(start_cue, 0, 0), 0x8011CA28, 4);
            CALL(resident_80074590(cadence_cue, 0, 0), 0x8011CA38, 2);
            step_now = self->sub_state();
            goto advance;
        }
        CASE(0x8011CA40, 3) {
            CALL(take_aim(self, aim_at_main_actor), 0x8011CA4C, 7);
            // The first emission falls on the tenth call and the next ones 4 calls apart. A period
            // of 60 thus has 13 attempts, on calls 10, 14 and so on to 58.
            if (u16(--self->interval_counter()) != 0) goto cadence;
            BLOCK(0x8011CA68, 21);
            for (int i = 0; i < 3; ++i) {
                const Ptr<Part> part = self->part(3);
                const s16 o = self->offset_vector(i);
                // The start is the low half of each position word of part 3 plus twice the
                // object's offset on that axis.
                start_point[i] = u16(at<u16>(part.address + 0x2C + 4 * i)) + 2 * o;
            }
            elevation = u32(u16(self->aim_step())) << 9;
            CALL(resident_rand(), 0x8011CABC, 7);
            // Each aim step is worth 512 angle units, and the random part spreads the shot from 31
            // below to 32 above.
            angle = s16(elevation - 31 + (v0 & 63));
            CALL(resident_sin(angle), 0x8011CAD8, 5);
            velocity->y() = s16(-s32(v0) >> 4);
            CALL(resident_cos(angle), 0x8011CAEC, 3);
            // The two shifts by 8 on the horizontal axes match the single shift by 4 on y. With
            // sines and cosines of 4096, y gets 4096 >> 4 = 256, and x gets 4096 * 16 >> 8 = 256;
            // the final factor of 32 makes both 8192.
            c = s16(s32(v0) >> 8);
            CALL(resident_cos(self->heading()), 0x8011CAF8, 9);
            velocity->x() = s16(mul(s32(v0), s32(c)) >> 8);
            CALL(resident_sin(self->heading()), 0x8011CB1C, 19);
            // The product is left in the multiplier's low word and read further down, so no other
            // multiplication may come between.
            mul(-s32(v0), s32(c));
            velocity->x() = s16(velocity->x() << 5);
            velocity->y() = s16(velocity->y() << 5);
            {
                const s32 z = low_word() >> 8;
                velocity->z() = s16(z);
                velocity->z() = s16(s32(s16(z)) * 32);
            }
            CALL(spawn_emitted_child(child_kind, self, start_point, velocity), 0x8011CB68, 2);
            // With no child there is no record to write the aim step to. The interval restarts
            // either way, so a failed spawn is not retried on the next call.
            if (child == 0) goto reset_interval;
            BLOCK(0x8011CB70, 3);
            Ptr<Actor> { u32(child) } -> byte_5E() = u8(self->aim_step());
        reset_interval:
            JOIN(0x8011CB7C, 2);
            self->interval_counter() = emission_interval;
        cadence:
            JOIN(0x8011CB84, 5);
            // This is tested before the countdown, so a period of 150 repeats the cue at 128, 96,
            // 64 and 32, and a period of 60 only at 32.
            if ((self->phase_counter() & 31) != 0) goto count_down;
            BLOCK(0x8011CB98, 4);
            CALL(resident_80074590(cadence_cue, 0, 0), 0x8011CBA8);
        count_down:
            BLOCK(0x8011CBA8, 7);
            if (u16(--self->phase_counter()) != 0) goto done;
            BLOCK(0x8011CBC4, 2);
            // The entry is chosen here and started by the code shared with the next sub-state,
            // which waits for the status first.
            entry = Entry::entry_18;
            goto closing_entry;
        }
        CASE(0x8011CBCC, 4) {
            entry = Entry::entry_1;
            if (self->status() != 1) goto done;
        closing_entry:
            BLOCK(0x8011CBDC, 4);
            CALL(start(self, entry, parameter_4), 0x8011CBEC, 5);
            self->sub_state() = self->sub_state() + 1;
            goto done;
        }
        CASE(0x8011CC00, 4) {
            status = self->status();
            if (status != 1) goto done;
            BLOCK(0x8011CC10, 4);
            CALL(start(self, Entry::entry_15, parameter_12), 0x8011CC20, 4);
            // The status has just been found to be 1, so this sets the mode to 1; the end of the
            // rest puts it back to 0.
            self->mode() = u8(status);
            CALL(set_front_offset(self, offset_pair_5), 0x8011CC30, 5);
            {
                const u16 emission_period = self->emission_period();
                step_now = self->sub_state();
                // phase_counter has run down to 0 by now, so the rest is built from the saved
                // period: 60, 90 or 150 gives 150, 180 or 240 calls.
                self->phase_counter() = u16(emission_period + rest_after);
            }
            goto advance;
        }
        CASE(0x8011CC4C, 2) {
            CALL(resident_80076D68(self), 0x8011CC54, 7);
            if (u16(--self->phase_counter()) != 0) goto done;
            BLOCK(0x8011CC70, 4);
            CALL(start(self, Entry::entry_0, parameter_12), 0x8011CC80, 3);
            CALL(set_front_offset(self, offset_pair_2), 0x8011CC8C, 2);
            self->mode() = 0;
            self->aim_step() = 255;
            JOIN(0x8011CC94, 3);
            // Both fields are set together, because the sub-state left at 4 would otherwise be
            // read as a step of the waking state.
            self->state() = waking;
            self->sub_state() = 0;  // the wake-up sequence's sub-state 0
            goto done;
        }
        END_JUMP_WITH_WORD

    advance:
        JOIN(0x8011CC44, 2);
        // step_now must have been read from the record before the jump here, since this adds 1 to
        // that copy.
        self->sub_state() = u8(step_now + 1);
        goto done;
    done:
        JOIN(0x8011CCA0, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_e::set_d

BODY(stage_e, func_8011C998, stage_e::set_d::aim_and_emit_body());
