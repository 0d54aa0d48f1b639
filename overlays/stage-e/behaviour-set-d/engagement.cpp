// The set D object's engagement with its partner: it aims at it, waits for its own flag byte, draws the partner in
// to part 3 and holds it there, lets it go, and then records its completion or starts over.
#include "game/stage_objects.h"
#include "overlays/stage-e/behaviour-set-d/set_d.h"

namespace stage_e::set_d {
namespace {

// Carries one engagement from aiming to release, one sub-state at a time, through a jump table.
// Each call first checks for a break-off and otherwise runs the current step, which goes to
// advance to move on by one, or to done to stay or after setting the sub-state itself. The steps
// pace themselves by the status word that the driver stored earlier in the call and by a counter
// that two of them share. While holding is set, the driver moves the partner after this routine
// returns.
enum EngageStep : u8 {
    aiming_at_partner,
    waiting_for_status,
    waiting_for_flag_byte,
    drawing_in,
    holding_on,
    releasing,
    finishing,
    finished
};

constexpr Table<u32> engage_steps{0x80109A4C};
// Sub-states 0 to 6 index the table. The value 7, finished, fails the bound, so a finished
// engagement does nothing more.
constexpr u8 engage_step_count = 7;
constexpr s32 aim_at_partner = 1, commit_cue_a0 = 8, commit_cue_a1 = 18, resident_80040B48_a0 = 101;
constexpr u16 status_calls = 4, calls_to_commit = 9;
constexpr s16 reset_offset_y = 60, aim_step_bound = 3;

Answer engagement_body() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<SetDObject> self{s0};
    constexpr Ref<Actor> partner{a3};
    constexpr Int status{s1}, entry{a1};
    constexpr Var<u8> step{v1};

    ROUTINE(0x8011CCB4, 9) {
        frame.open();
        self = a0;
        partner = self->partner();
        // A break-off needs all four conditions: not committed, a partner linked, and both flag
        // bytes 0. With committed set, the partner that the last step spawns cannot be dropped
        // here.
        if (self->committed() != 0) goto by_step;
        BLOCK(0x8011CCD8, 2);
        if (partner == 0) goto by_step;
        BLOCK(0x8011CCE0, 4);
        if (self->flag_byte() != 0) goto by_step;
        BLOCK(0x8011CCF0, 4);
        if (partner->flag_byte() == 0) goto by_step;
        BLOCK(0x8011CD00, 4);
        // Only the link is cleared; unlike the release step, this leaves the partner's lifecycle
        // byte alone. Mode 0 lets the driver's partner check run again, and holding has to clear
        // with the link because hold_partner works through it.
        self->partner() = 0;
        CALL(start(self, Entry::entry_0, 12), 0x8011CD10, 8);
        self->mode() = 0;
        self->offset_x() = 0;
        self->offset_y() = reset_offset_y;
        self->offset_z() = 0;
        self->state() = waking;
        self->sub_state() = 0;
        self->holding() = 0;
        goto done;

    by_step:
        BLOCK(0x8011CD30, 5);
        step = self->sub_state();
        if (step >= engage_step_count) goto done;
        BLOCK(0x8011CD44, 5);
        JUMP(engage_steps[u32(step)])
        CASE(0x8011CD58, 3) {
            CALL(take_aim(self, aim_at_partner), 0x8011CD64, 2);
            goto advance;
        }
        CASE(0x8011CD6C, 4) {
            if (self->status() != 1) goto wait_for_flag_byte;
            BLOCK(0x8011CD7C, 4);
            self->sub_state() = self->sub_state() + 1;
        wait_for_flag_byte:
            // The table can also enter here, past the status test. The flag byte is tested
            // whatever the status was, so sub-state 1 with the flag set goes to 3 in a single
            // call.
            JOIN(0x8011CD8C, 4);
            if (self->flag_byte() == 0) goto done;
            BLOCK(0x8011CD9C, 5);
            const u8 mode = self->mode();
            self->sub_state() = drawing_in;
            // The driver set the mode to 2, and 3 still has bit 1, so its partner check stays off.
            self->mode() = u8(mode + 1);
            goto done;
        }
        ALSO(0x8011CD8C);
        CASE(0x8011CDB0, 2) {
            CALL(draw_in_partner(self), 0x8011CDB8, 4);
            if (u16(v0) == 0) goto done;
            BLOCK(0x8011CDC8, 7);
            self->kind_active_byte() = ActorFlag::bit_0x01 | ActorFlag::flag_0x02;
            entry = Entry::entry_16;
            {
                const s16 aim_step = self->aim_step();
                self->holding() = 1;
                // Aim steps 0 to 2 keep entry 16, and 3 or more take entry 17; 255, which stands
                // for no aim step, therefore takes 17 as well.
                if (aim_step < aim_step_bound) goto chosen;
            }
            BLOCK(0x8011CDE4, 1);
            entry = Entry::entry_17;
        chosen:
            JOIN(0x8011CDE8, 5);
            CALL(start(self, entry, 4), 0x8011CDFC, 4);
            {
                const u8 now = self->sub_state();
                self->counter_40() = status_calls;
                self->sub_state() = u8(now + 1);
            }
            goto done;
        }
        CASE(0x8011CE0C, 4) {
            if (self->status() != 1) goto done;
            BLOCK(0x8011CE1C, 7);
            // Only calls with status 1 count here: the counter runs from 4 down to 0, and the
            // fourth such call moves on.
            if (u16(--self->counter_40()) != 0) goto done;
            BLOCK(0x8011CE38, 6);
            self->counter_40() = calls_to_commit;
            CALL(start(self, Entry::entry_18, 2), 0x8011CE50, 2);
            goto advance;
        }
        CASE(0x8011CE58, 6) {
            // Here the counter drops on each call whatever the status, so from 9 it reaches 0 on
            // the ninth call spent in this step.
            if (u16(--self->counter_40()) != 0) goto release_entry;
            BLOCK(0x8011CE70, 10);
            self->committed() = 1;
            // Holding must be cleared along with the link: the driver tests it later in this same
            // call, and hold_partner would then work through a null partner.
            self->holding() = 0;
            // The link is read at entry; a dropped link has no partner to end.
            if (partner != 0) partner->lifecycle_byte() = Life::state_3;  // 3 ends the partner record
            self->partner() = 0;
            CALL(resident_80074590(commit_cue_a0, commit_cue_a1, 0), 0x8011CE98);
        release_entry:
            BLOCK(0x8011CE98, 4);
            if (self->status() != 1) goto done;
            BLOCK(0x8011CEA8, 4);
            CALL(start(self, Entry::entry_19, 0), 0x8011CEB8, 2);
            goto advance;
        }
        CASE(0x8011CEC0, 4) {
            status = self->status();
            if (status != 1) goto done;
            BLOCK(0x8011CED0, 4);
            // A nonzero byte starts the cycle over, with no completion recorded and no new partner
            // spawned.
            if (progress_800BF80F != 0) goto start_over;
            BLOCK(0x8011CEE0, 5);
            CALL(start(self, Entry::entry_10, 4), 0x8011CEF4, 2);
            CALL(resident_80040B48(resident_80040B48_a0), 0x8011CEFC, 2);
            // A negative answer skips only the recording; a partner is spawned either way.
            if (s32(v0) < 0) goto new_partner;
            BLOCK(0x8011CF04, 11);
            {
                const u8 variant = self->variant();
                // The status is known to be 1 here, so it serves as the bit to shift. Variant 2
                // shifts it by 4 and sets 0x10, the same bit that set-up tests for that variant; a
                // bit already set stays as it is.
                completion_counters = u8(completion_counters | (u32(status) << ((2 * variant) & 31)));
                const u8 again = self->variant();
                self->kind_active_byte() = u8(status);
                self->variant() = u8(again | inert);
            }
        new_partner:
            JOIN(0x8011CF30, 2);
            CALL(spawn_partner(self), 0x8011CF38, 2);
            goto advance;

        start_over:
            BLOCK(0x8011CF40, 7);
            CALL(start(self, Entry::entry_0, 16), 0x8011CF5C, 5);
            self->offset_y() = reset_offset_y;
            self->offset_x() = 0;
            self->offset_z() = 0;
            self->aim_step() = 255;
            self->mode() = 0;
            self->flag_byte() = 0;
            // With committed at 0 the break-off check applies again, and mode 0 above reopens the
            // driver's partner check.
            self->committed() = 0;
            self->state() = waking;
            self->sub_state() = 0;
            goto done;
        }
        END_JUMP_WITH_WORD

    advance:
        BLOCK(0x8011CF70, 4);
        self->sub_state() = self->sub_state() + 1;
    done:
        JOIN(0x8011CF80, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_e::set_d

BODY(stage_e, func_8011CCB4, stage_e::set_d::engagement_body());
