// The pacing actor worker: placed at an offset from the anchor or at its own table entry, it glides to and fro
// along x while progress byte 0x800BF9DD is below 14, and when it reads 14 it moves next to the anchor and
// switches its mode to 1.
#include "game/transform.h"
#include "overlays/stage-d/slotted-actors/slotted_actor.h"

namespace stage_d::slotted_actors {
namespace {

/// An entry of the position table: three u16, x, y, z.
struct PositionEntry : Record {
    static constexpr u32 size = 6;
    FIELD(u16, x, 0)
    FIELD(u16, y, 2)
    FIELD(u16, z, 4)
};

// Slot 2 reads entry 0, so this path needs a slot of at least 2.
constexpr Array<PositionEntry> position_table{0x801498B0};  // from slot 2 on
constexpr Table<u32> pacing_steps{0x80109B30};
constexpr u32 pacing_step_count = 5;
// Tested for equality first: 14 moves the actor, a lower value paces it, and a higher one leaves
// it where it is.
constexpr u8 progress_to_switch = 14;
constexpr s32 call_8003116C_a0_263 = 263, call_8003116C_a2_with_263 = -10;
constexpr Routine run_pacing_step{0x80124328};

// Phase 0 places the actor and ends the call; phase 1 runs the resident calls and then acts on
// progress. With any other phase it does nothing.
Answer pacing_worker() {
    constexpr Frame frame{40, 16, s1, ra, s3, s2, s0};
    constexpr Ref<SlottedActor> self{s1};
    constexpr Ref<UnitAnchor> anchor{s2};
    constexpr Ref<PositionEntry> entry{v0};
    // from_table is the caller's second argument in a1. It is read only on the first run and
    // before any call, because a call may overwrite a1.
    constexpr Int phase{s3}, from_table{a1}, record_98{s0}, b{v1};

    ROUTINE(0x801244E8, 11) {
        frame.open();
        self = a0;
        phase = self->phase_05();
        anchor = self->anchor();
        if (phase == 0) goto first_run;
        BLOCK(0x80124514, 2);
        if (phase == 1) goto later_run;
        BLOCK(0x8012451C, 2);
        goto out;

    first_run:
        BLOCK(0x80124524, 2);
        self->phase_05() = 1;
        if (from_table != 0) goto take_entry;
        BLOCK(0x8012452C, 11);
        // 20 less than the anchor in x and 200 higher, since smaller y is up.
        self->x() = anchor->x_half() - 20;
        self->y() = anchor->y_half() - 200;
        self->z() = anchor->z_half();
        goto set_0B;
    take_entry:
        BLOCK(0x80124558, 17);
        entry = position_table[self->slot() - 2];
        self->x() = entry->x();
        self->y() = entry->y();
        self->z() = entry->z();
    set_0B:
        JOIN(0x8012459C, 9);
        self->set_up_byte() = 19;
        self->half_54() = 256;
        CALL(resident_80077B38(self, overlay_data_8014C808, 3), 0x801245C0, 2);
        goto out;

    later_run:
        BLOCK(0x801245C8, 2);
        CALL(resident_8007778C(self), 0x801245D0, 2);
        // Loaded before v0 is tested, without touching v0. It sits in s0 so that it survives the
        // calls below.
        record_98 = word(self->block_98());
        // A zero result skips only the four calls below. Progress is still checked, so pacing and
        // the switch go on regardless.
        if (v0 == 0) goto test_progress;
        BLOCK(0x801245D8, 3);
        CALL(resident_80051794(record_98), 0x801245E4, 3);
        CALL(resident_800847F0(word(self->halves_54()), record_98), 0x801245F0, 4);
        CALL(resident_80084360(scratch_1F8000F8, record_98), 0x80124600, 2);
        CALL(resident_80077B5C(self), 0x80124608);
    test_progress:
        BLOCK(0x80124608, 1);
        b = progress_800BF9DD;
        JOIN(0x8012460C, 4);
        if (b != progress_to_switch) goto pace_or_stay;
        BLOCK(0x8012461C, 2);
        CALL(resident_rand(), 0x80124624, 3);
        // About one time in 64 the extra call is made, at the old position, because the move comes
        // afterwards.
        if ((v0 & 0x3F) != 0) goto move_next_to_anchor;
        BLOCK(0x80124630, 3);
        CALL(resident_8003116C(call_8003116C_a0_263, word(self->position()), call_8003116C_a2_with_263), 0x8012463C);
    move_next_to_anchor:
        BLOCK(0x8012463C, 2);
        CALL(resident_rand(), 0x80124644, 17);
        // The low two bits 0, 1, 2 and 3 give x offsets of -40, 0, 40 and 80 from the anchor.
        self->x() = anchor->x_half() + 40 * (s32(v0 & 3) - 1);
        self->y() = anchor->y_half();
        // phase is 1 on every path that gets here, so this stores mode 1. Clearing the phase and
        // the step makes a later run of this worker set up afresh.
        self->mode() = phase;
        self->phase_05() = 0;
        self->pacing_step() = 0;
        self->z() = anchor->z_half();
        goto out;
    pace_or_stay:
        BLOCK(0x80124688, 2);
        if (b > progress_to_switch) goto out;
        BLOCK(0x80124690, 2);
        CALL(run_pacing_step(self), 0x80124698);
    out:
        BLOCK(0x80124698, 7);
        return frame.ret();
    }
}

/// One step of the pacing cycle: glide out, turn half a turn while drifting, glide back, turn back.
Answer pacing_step() {
    constexpr Ref<SlottedActor> self{a2};
    constexpr Int step{v1};

    ROUTINE(0x80124328, 6) {
        self = a0;
        step = self->pacing_step();
        if (u32(step) >= pacing_step_count) goto out;
        BLOCK(0x80124340, 7);
        JUMP(pacing_steps[step])
        CASE(0x8012435C, 10) {
            // Prepares the drift for the first turn, before any glide. Later turns get theirs from
            // the end of the turn before.
            self->drift_speed() = 4096;
            self->drift_step() = -512;
            ++self->pacing_step();
            // The first glide depends on the slot. From 3072 in steps of -64 it lasts 48 frames
            // and covers 294 units; an odd slot starts at 1024 and covers 34 units in 16 frames.
            v0 = 3072;
            if (self->slot() & 1) {
                BLOCK(0x80124384, 2);
                v0 = 1024;
                goto first_glide;
            }
            BLOCK(0x8012438C, 1);
        first_glide:
            JOIN(0x80124390, 14);
            self->glide_speed() = v0;
            self->glide_step() = -64;
            // Step 0 runs on into the glide body, so the first glide moves in the same call; later
            // glides enter here directly.
            LANDING(0x8012439C, 11);
            v1 = self->glide_speed();
            v0 = s16(v1 + self->glide_step());
            self->glide_speed() = v0;
            // v1 is the speed before the change, so the last frame still moves by 64/256 of a unit
            // when the new speed reaches zero.
            self->fine_x() += s32(s16(v1)) << 8;
            if (v0 != 0) goto out;
            BLOCK(0x801243C8, 4);
            // Loads the return glide now: -3072 with a step of 64 also takes 48 frames, covering
            // 294 units the other way.
            self->glide_speed() = -3072;
            v0 = 64;
        // The ends of both glides share the store of the new step and the step count; the end of the forward turn
        // shares the step count.
        glide_end:
            JOIN(0x801243D8, 1);
            self->glide_step() = v0;
        next_step:
            JOIN(0x801243DC, 3);
            ++self->pacing_step();
            goto out;
        }
        ALSO(0x8012439C);
        CASE(0x801243E8, 17) {
            v1 = self->drift_speed();
            self->fine_x() += s32(s16(v1)) << 8;
            v0 = s16(u16(self->heading()) + 128);
            self->heading() = v0;
            // Drift falls from 4096 by 512 a frame, so over 16 frames x swings out 72 units and
            // comes back 56, a net gain of 16.
            self->drift_speed() = v1 + self->drift_step();
            // An exact match: from heading 0, steps of 128 reach 2048 in 16 frames. A heading that
            // is not a multiple of 128 would step over it.
            if (v0 != 2048) goto out;
            BLOCK(0x8012442C, 7);
            self->countdown() = 90;
            // The mirrored drift for the turn back, which takes the 16 units off again.
            self->drift_speed() = -4096;
            self->drift_step() = 512;
            goto next_step;
        }
        CASE(0x80124448, 11) {
            v1 = self->glide_speed();
            v0 = s16(v1 + self->glide_step());
            self->glide_speed() = v0;
            self->fine_x() += s32(s16(v1)) << 8;
            if (v0 != 0) goto out;
            BLOCK(0x80124474, 5);
            // Sets up the next outward glide at full length for every slot, so the short one for
            // odd slots happens once.
            self->glide_speed() = 3072;
            v0 = -64;
            goto glide_end;
        }
        CASE(0x80124488, 14) {
            v1 = self->drift_speed();
            self->fine_x() += s32(s16(v1)) << 8;
            v0 = u16(u16(self->heading()) - 128);
            self->heading() = v0;
            self->drift_speed() = v1 + self->drift_step();
            if (v0 != 0) goto out;
            BLOCK(0x801244C0, 8);
            // Returns to step 1 rather than 0 to skip the per-slot start. That is why the drift
            // values of step 0 have to be stored again here.
            self->pacing_step() = 1;
            self->countdown() = 90;
            self->drift_speed() = 4096;
            self->drift_step() = -512;
            goto out;
        }
        END_JUMP
    out:
        BLOCK(0x801244E0, 2);
        return ret();
    }
}

}  // namespace
}  // namespace stage_d::slotted_actors

BODY(stage_d, func_801244E8, stage_d::slotted_actors::pacing_worker());
BODY(stage_d, func_80124328, stage_d::slotted_actors::pacing_step());
