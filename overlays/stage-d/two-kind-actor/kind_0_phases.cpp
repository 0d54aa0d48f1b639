// The kind-0 actor: placed, it waits for its trigger, installs one of three state tables (the third after writing
// fields of the main actor), waits on +0x70 and a progress byte, and at the end creates a companion and two children
// and ends its lifecycle.
#include "game/camera.h"
#include "overlays/stage-d/two-kind-actor/two_kind_actor.h"

namespace stage_d::two_kind_actor {
namespace {

constexpr Table<u32> phases{0x8010990C};
// The table has entries for phases 0 to 10. The unsigned comparison in the routine sends a phase
// of 11 or more to the tail, without reading past the table.
constexpr u32 phase_count = 11;
constexpr Address table_8014DC2C = 0x8014DC2C;
constexpr Address state_table_80148924 = 0x80148924, state_table_80148974 = 0x80148974,
                  state_table_801489A4 = 0x801489A4;
constexpr Cell<u8> progress_800BFAD8_byte = progress_800BFAD8[0];

constexpr u8 trigger_gate_value = 1, trigger_value = 3, set_up_kind_active = 9, table_801489A4_kind_active = 2,
             value_6 = 6;
constexpr u8 companion_byte_03 = 129;
constexpr s32 value_1 = 1;  // a0 of resident_8006E1C0

constexpr Ref<TwoKindActor> self{s1};
constexpr Int phase{v1}, answer{v0}, next_phase{v0}, held{s0};

// The upper halves of the three position words, read as signed 16-bit numbers, are 14900, -2590
// and 900; the lower halves are 0.
void place() {
    self->kind_active_byte() = set_up_kind_active;
    self->fine_x() = 0x3A340000;
    self->fine_y() = s32(0xF5E20000);
    self->fine_z() = 0x03840000;
    self->byte_2A() = 12;
    // The caller must have put the value for byte_46 in a2 before calling place(); the set-up
    // phase loads 6 there, which is also what resident_80077C40 then finds in a2.
    v0 = a2;
    self->heading() = 0;
    self->byte_46() = v0;
}

/// The main actor's fields that the third branch writes before its state table (reached from 0x800E8008,
/// main_actor + 0x188).
void set_main_actor_fields() {
    record_800E8008->point_38()->fine_x() = 0x393A0000;
    record_800E8008->point_38()->fine_y() = s32(0xF5740000);
    record_800E8008->point_38()->fine_z() = 0x02EE0000;
    record_800E8008->half_6E() = 270;
    record_800E8008->half_70() = 2500;
    record_800E8008->half_6C() = 1056;
    record_800E8008->byte_66() = 0;
}

void place_companion(Ptr<Actor> companion) {
    companion->behaviour() = companion_behaviour;
    companion->byte_03() = companion_byte_03;
    companion->x() = 14426;
    companion->y() = -2444;
    companion->z() = 6145;
}

// Shared by all the branches that install a table. It leaves the phase and action_status alone, so
// each caller has to set both afterwards.
Call install_state_table(Address table) { return resident_object_set_state_table(self, table_8014DC2C, table); }

Answer kind_0_phases_body() {
    constexpr Frame frame{32, 16, s1, ra, s0};

    ROUTINE(0x8011C674, 10) {
        frame.open();
        self = a0;
        phase = self->phase();
        if (u32(phase) >= phase_count) goto tail;
        BLOCK(0x8011C69C, 7);
        JUMP(phases[phase])
        CASE(0x8011C6B8, 20) {
            a0 = self;
            a1 = table_8014DC2C;
            a2 = value_6;
            progress_800BF9EB = 0;
            place();
            // The arguments are already in their registers: the actor in a0, table_8014DC2C in a1
            // and 6 in a2. place() must not disturb them.
            CALL(resident_80077C40(), 0x8011C708, 5);
            ++self->phase();
            goto tail;
        }
        CASE(0x8011C71C, 6) {  // the trigger: two progress bytes, a resident test and 3 in +0x2B
            // Four conditions must hold in one call: this byte nonzero, the next one 1, a nonzero
            // answer from resident_8007778C and 3 in +0x2B. If one fails the phase stays as it is
            // and all are tested again next time. The resident test is made after both bytes have
            // passed.
            if (!progress_800BF816) goto tail;
            BLOCK(0x8011C734, 4);
            if (progress_800BF817 != trigger_gate_value) goto tail;
            BLOCK(0x8011C744, 2);
            CALL(resident_8007778C(self), 0x8011C74C, 2);
            if (!answer) goto tail;
            BLOCK(0x8011C754, 4);
            if (self->byte_2B() != trigger_value) goto tail;
            BLOCK(0x8011C764, 5);
            v0 = progress_800BFAD8_byte;
            progress_800BF9EB = 0;
            a0 = 1;
            // Chooses the second argument of resident_80042354: 1 when the progress byte is
            // nonzero, 3 when it is zero. The first is 1 either way.
            if (v0) {
                BLOCK(0x8011C778, 3);
                a1 = 1;
                goto trigger_fired;
            }
            BLOCK(0x8011C784, 2);
            a1 = 3;
        trigger_fired:
            JOIN(0x8011C78C, 2);
            CALL(resident_80042354(), 0x8011C794, 6);
            held = area_number.address;
            v0 = first_table_chosen;
            progress_800BF860 = self;
            // The first time through takes state_table_80148924 whatever the progress byte holds,
            // and sets the flag. With the flag set, the byte decides: zero takes
            // state_table_80148974, nonzero takes state_table_801489A4.
            if (!v0) {
                BLOCK(0x8011C7AC, 6);
                CALL(install_state_table(state_table_80148924), 0x8011C7C4, 3);
                first_table_chosen = 1;
                goto table_installed;
            }
            BLOCK(0x8011C7D0, 4);
            a0 = 1;
            if (!progress_800BFAD8_byte) goto table_80148974;
            BLOCK(0x8011C7E0, 3);
            // The calls below keep s0, so held can carry a value across them. It is loaded with 2
            // after resident_80070724 and stored in action_status once the table is installed.
            held = record_800E8008.address;
            CALL(resident_8006E1C0(value_1), 0x8011C7EC, 17);
            a0 = 13;
            a1 = 8;
            a2 = 139;
            set_main_actor_fields();
            CALL(resident_80070724(), 0x8011C830, 8);
            held = table_801489A4_kind_active;
            self->kind_active_byte() = table_801489A4_kind_active;
            CALL(install_state_table(state_table_801489A4), 0x8011C850, 3);
            // Phase 10 here, where the other two tables lead to phase 2, so this branch passes
            // over the waits of phases 2 and 3.
            next_phase = 10;
            self->action_status() = held;
            goto set_phase;
        table_80148974:
            BLOCK(0x8011C85C, 6);
            CALL(install_state_table(state_table_80148974), 0x8011C874);
        table_installed:
            BLOCK(0x8011C874, 1);
            next_phase = 2;
        set_phase:
            JOIN(0x8011C878, 4);
            self->phase() = next_phase;
            self->action_status() = 2;
            goto tail;
        }
        CASE(0x8011C888, 4) {
            // The request is renewed on every call of this wait, before the driver tests it later
            // in the same frame.
            self->switch_request() = 1;
            CALL(resident_80077E7C(self), 0x8011C898, 4);
            if (self->action_status() != awaited_status) goto tail;
            BLOCK(0x8011C8A8, 5);
            held = area_number.address;
            a0 = self;
            // The progress byte is looked at again when the wait is over. Nonzero installs the
            // third table and goes to phase 10, here without set_main_actor_fields(); zero calls
            // resident_8006E1E4 and goes on to phase 3.
            if (progress_800BFAD8_byte) {
                BLOCK(0x8011C8BC, 7);
                self->kind_active_byte() = table_801489A4_kind_active;
                CALL(install_state_table(state_table_801489A4), 0x8011C8D8, 4);
                self->action_status() = 2;
                self->phase() = 10;
                goto tail;
            }
            BLOCK(0x8011C8E8, 2);
            CALL(resident_8006E1E4(), 0x8011C8F0, 5);  // a0 is the actor from the test
            progress_800BF9EB = 2;
            self->phase() = 3;
            goto tail;
        }
        CASE(0x8011C904, 4) {
            held = 1;
            self->switch_request() = 1;
            CALL(resident_80077E7C(self), 0x8011C914, 5);
            // Until the byte at progress_800BF830 reads 255, the phase is kept and the two lines
            // above are repeated on each call.
            if (at<u8>(progress_800BF830.address) != 255) goto tail;
            BLOCK(0x8011C928, 2);
            CALL(resident_80042310(), 0x8011C930, 2);
            // held is still 1, so the actor goes back to waiting for its trigger. Since
            // first_table_chosen is set by then, the next trigger takes the second or third table,
            // not the first.
            self->phase() = held;
            goto tail;
        }
        CASE(0x8011C938, 4) {  // the end: a companion and two children are created
            held = 1;
            self->switch_request() = 1;
            CALL(resident_80077E7C(self), 0x8011C948, 4);
            if (self->action_status() != awaited_status) goto tail;
            BLOCK(0x8011C958, 4);
            CALL(resident_actor_alloc(0, 3, 2, 3), 0x8011C968, 3);
            // An answer of 0 means there is no record to fill in, so the companion is left out;
            // the two children, the progress bytes and the end of the lifecycle follow all the
            // same.
            if (answer) {
                BLOCK(0x8011C974, 10);
                place_companion(Ptr<Actor>{u32(v0)});
            }
            JOIN(0x8011C99C, 3);
            CALL(spawn_child(0, 0), 0x8011C9A8, 3);
            CALL(spawn_child(0, 1), 0x8011C9B4, 6);
            progress_800BF9E5 = 2;
            progress_800BF9EF = held;
            // The driver sees this state on its next call. In the present one the tail below and
            // the driver's switch work still run.
            self->lifecycle() = Lifecycle::ending;
        }
        ALSO(0x8011C9CC);
        END_JUMP_WITH_WORD
    tail:
        JOIN(0x8011C9CC, 5);
        // The phase is read afresh, so a call that has just installed a table and set phase 2 or
        // 10 already gets resident_80041098. In phases 0 and 1 it is skipped, also in the call
        // that returns from phase 3 to 1.
        if (self->phase() >= 2) {
            BLOCK(0x8011C9E0, 2);
            CALL(resident_80041098(self), 0x8011C9E8);
        }
        BLOCK(0x8011C9E8, 2);
        // Reached on every path, including phases that are out of the table's range.
        CALL(resident_8004190C(self), 0x8011C9F0, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_d::two_kind_actor

BODY(stage_d, func_8011C674, stage_d::two_kind_actor::kind_0_phases_body());
