// The actor whose variant picks its row of the parameter table, and whose variant 3 plays an event sequence of its own
// once its flag byte comes.
#include "game/compare_tree.h"
#include "game/stage-b/assets.h"
#include "game/stage_objects.h"
#include "game/transform.h"

namespace {

using namespace stage_b_assets;

// Sets up an actor from the table row that its variant picks, then steps it once a run.
// variant_actor() branches on the main state: the set-up copies the row into the actor and moves
// it to running, where each run passes on a y difference and only variant 3 goes on to
// event_sequence(). That is a machine of its own, which waits for the event byte, counts through
// states 2 to 6 on one timer and ends in state 7. The set-up has to come first, because the
// sequence bit it may set decides whether state 0 skips straight to the end.
struct ParameterRow : Record {
    static constexpr u32 size = 6;
    FIELD(s16, half_0, 0)
    FIELD(s16, half_2, 2)
    FIELD(s16, half_4, 4)
};

/// Main state +0x04: 2 and 4 and above are idle; 3 is stepped by resident_8007A624.
enum VariantMainState : u8 { set_up, running, idle, stepped };

constexpr int variant_0 = 0, sequence_variant = 3;
constexpr int other_variant_set_up_id = 0, variant_3_set_up_id = 35, added_with_bit_0x10 = 300;
constexpr int sequence_bit = 0x10;  // in progress_800BF9B4

// Only states below 8 may index sequence_table. State 7 goes straight to the common exit.
constexpr int sequence_step_count = 8, sequence_over = 7;
// The state before loads each timer, and it is counted down before it is tested, so a load of 10
// gives 10 runs, the last of which moves on.
constexpr int sub_state_2_runs = 10, sub_states_3_and_6_runs = 16, sub_state_4_runs = 16, sub_state_5_runs = 8;
// half_1C6_step is named from main_actor: +0x3E of record_800E8008 is main_actor +0x1C6, just as
// its +0x64 is +0x1EC.
constexpr int factor_6 = 6, half_1C6_step = 100, half_BA_step = 128, half_BA_value = 5120, half_86_value = 2000;
constexpr int byte_1EC_value = 8;

constexpr Array<ParameterRow> parameter_table{0x80141318};
constexpr Table<u32> sequence_table{0x80109E60};

constexpr Frame frame{24, 16, s0, ra};
constexpr Ref<Actor> self{s0};

/// Sub-state 1's stores: object_gate_byte 2, the sequence bit, the timer, main_actor +0x1EC, and the scratchpad
/// halves at 0x1F8000D2 and 0x1F8000DA moved by the actor's x and z less those of the reference at 0x1F8000DE and
/// 0x1F8000E6.
void begin_sequence() {
    object_gate_byte = object_gate_2;
    const u8 flags = progress_800BF9B4;  // read before the sequence bit is set
    progress_800BF841 = true;
    progress_800BF9B4 = flags | sequence_bit;
    self->timer() = sub_state_2_runs;
    ++self->state();
    record_800E8008->byte_64() = byte_1EC_value;
    // Adds a difference, so the view keeps the offset it had: view x 500, actor 300 and reference
    // 250 give 550.
    view_record->x() += self->x() - move_reference->x();
    view_record->z() += self->z() - move_reference->z();
}

Answer event_sequence() {
    constexpr Int state{v1}, random{v0}, time_left{v1};

    // The numbers are a block's guest address and its length in four-byte instructions: 10 from
    // 0x8011C4E0 end at 0x8011C508, where the next block starts. In a CALL they are those of the
    // block the call returns to.
    ROUTINE(0x8011C4E0, 10) {
        frame.open();
        self = a0;
        a2 = record_800E8008;
        state = self->state();
        if (state >= sequence_step_count) goto finish;
        BLOCK(0x8011C508, 7);
        JUMP(sequence_table[state])
        CASE(0x8011C524, 6) {
            // The bit is on after an earlier begin_sequence() or when the set-up found the area's
            // bit. The actor then takes its end values at once and the steps between are skipped.
            if (!(progress_800BF9B4 & sequence_bit)) {
                BLOCK(0x8011C554, 3);
                goto advance;
            }
            BLOCK(0x8011C53C, 6);
            self->half_86() = half_86_value;
            self->half_BA() = half_BA_value;
            self->state() = sequence_over;
        }
        CASE(0x8011C560, 4) {
            // variant_actor() clears the event byte after each run of the sequence, so an event
            // that comes in another state is lost, not saved up for this one.
            if (!self->event()) goto finish;
            BLOCK(0x8011C570, 34);
            begin_sequence();
            CALL(resident_8006CBA8(self->position()), 0x8011C5F8, 2);
        }
        CASE(0x8011C600, 2) {
            CALL(resident_8006CBA8(self->position()), 0x8011C608, 10);
            // Gives 0 on an even counter and 6 on an odd one.
            self->part(0)->half_00() = scratch_1F80017C % 2 * factor_6;
            CALL(resident_rand(), 0x8011C630, 14);
            // The two low random bits give -2 to 1, so the half becomes -12, -6, 0 or 6.
            self->part(0)->half_04() = ((random & 3) - 2) * factor_6;
            if (--self->timer() != 0) goto finish;
            BLOCK(0x8011C668, 3);
            self->timer() = sub_states_3_and_6_runs;
            goto time_is_up;
        }
        CASE(0x8011C674, 7) {
            if (--self->timer() != 0) goto finish;
            BLOCK(0x8011C690, 3);
            self->timer() = sub_state_4_runs;
            goto time_is_up;
        }
        CASE(0x8011C69C, 11) {
            // Added before the timer test, so the last run counts too: 16 runs add 1600.
            record_800E8008->half_3E() += half_1C6_step;
            if (--self->timer() != 0) goto finish;
            BLOCK(0x8011C6C8, 11);
            ++self->state();
            // The last offsets of state 2 stay in part 0 through states 3 and 4, until these
            // stores.
            self->part(0)->half_00() = 0;
            self->part(0)->half_04() = 0;
            self->timer() = sub_state_5_runs;
        }
        CASE(0x8011C6F4, 8) {
            time_left = --self->timer();
            // Eight runs add 8 * 128 = 1024 in all.
            self->half_BA() += half_BA_step;
            if (time_left != 0) goto finish;
            BLOCK(0x8011C714, 5);
            self->timer() = sub_states_3_and_6_runs;
            self->half_86() = half_86_value;
        // States 2, 3 and 5 end here once the new timer is loaded, and state 0 joins one label
        // later. All four share the one increment below.
        time_is_up:
            JOIN(0x8011C728, 1);
        advance:
            JOIN(0x8011C72C, 2);
            ++self->state();
        }
        CASE(0x8011C734, 7) {
            if (--self->timer() != 0) goto finish;
            BLOCK(0x8011C750, 9);
            ++self->state();
            // Takes back the gate, the flag and byte_64 that begin_sequence() set. The sequence
            // bit stays on, which is what state 0 tests.
            object_gate_byte = 0;
            progress_800BF841 = false;
            record_800E8008->byte_64() = 0;
        }
        ALSO(0x8011C774);
        END_JUMP_WITH_WORD
    finish:
        JOIN(0x8011C774, 4);
        return frame.ret();
    }
}

// Fills four halves from three: a row of 150, 20, 900 gives 150, 300, 20, 900. It also drops an
// event that came before the set-up.
void take_row(Ptr<ParameterRow> row) {
    const s32 row_half_0 = self->half_80() = row->half_0();
    self->half_82() = 2 * row_half_0;
    self->half_84() = row->half_2();
    const s16 row_half_4 = row->half_4();  // read before the event flag is cleared
    self->event() = 0;
    self->half_86() = row_half_4;
}

Answer set_up_variant_actor() {
    constexpr Int answer_80051B70{v0}, main_state{v1}, variant{v0};

    SECTION(0x8011C7D4) {
        BLOCK(0x8011C7D4, 4);
        if (self->variant() == sequence_variant) {
            BLOCK(0x8011C7E4, 3);
            CALL(resident_80051B70(self, set_up_argument, variant_3_set_up_id), 0x8011C7F0, 2);
            // Leaves before the main state is raised below, so the set-up is not marked as done.
            if (answer_80051B70) return done();
            BLOCK(0x8011C7F8, 8);
            // Picks the area's bit, with the shift count cut to five bits: area 4 tests 0x10, and
            // area 35 tests bit 3.
            if (progress_800BFE56 >> (area_number & 31) & 1) {
                BLOCK(0x8011C818, 8);
                self->part(0)->word_40() = 0;
                progress_800BF9B4 |= sequence_bit;
            }
        } else {
            BLOCK(0x8011C838, 3);
            CALL(resident_80051B70(self, set_up_argument, other_variant_set_up_id), 0x8011C844, 2);
            if (answer_80051B70) return done();
            BLOCK(0x8011C84C, 3);
            self->part(0)->word_40() = 0;
        }
        JOIN(0x8011C858, 33);
        main_state = self->main_state();
        self->kind_active_byte() = 1;
        variant = self->variant();
        self->main_state() = main_state + 1;
        // Rows are 6 bytes long, so variant 3 reads from 0x80141318 + 18.
        take_row(parameter_table[variant]);
        CALL(resident_800517F8(self), 0x8011C8DC, 4);
        IF (self->variant() == variant_0, AND(0x8011C8EC, 5, progress_800BFE56_bit_0x10())) {
            BLOCK(0x8011C900, 5);
            // Comes after the call above, which still sees the row's plain value, and adds to that
            // value instead of replacing it.
            self->half_86() += added_with_bit_0x10;
        }
        return done();
    }
}

/// Hands resident_800778E4 the difference of `y` (read first) and the actor's y, cut to 16 bits.
Call pass_y_difference(s32 y) { return resident_800778E4(self, s16(y - self->y())); }

Answer variant_actor() {
    constexpr Routine event_sequence{0x8011C4E0};
    constexpr Int main_state{v1};

    ROUTINE(0x8011C784, 8) {
        frame.open();
        self = a0;
        main_state = self->main_state();
        RUN(0x8011C7A4, 0x8011C7CC, section::pass_short_tree_of_four(main_state));
        SELECT(main_state)
        WHEN(VariantMainState::set_up) RUN(0x8011C7D4, 0x8011C900, set_up_variant_actor());
        WHEN(VariantMainState::running) {
            BLOCK(0x8011C914, 8);
            CALL(pass_y_difference(ref_position->y()), 0x8011C934, 4);
            if (self->variant() == sequence_variant) {
                BLOCK(0x8011C944, 2);
                CALL(event_sequence(self), 0x8011C94C, 2);
                CALL(resident_80051844(self), 0x8011C954, 2);
                // Cleared only after the sequence has had its chance to see it, so an event lasts
                // for one run.
                self->event() = 0;
            }
        }
        WHEN(VariantMainState::stepped) {
            BLOCK(0x8011C95C, 2);
            CALL(resident_8007A624(self), 0x8011C964);
        }
        BLOCK(0x8011C964, 4);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_b, func_8011C4E0, event_sequence());
BODY(stage_b, func_8011C784, variant_actor());
