// The sequence-gated object, with its proximity test and height easing workers: its target height follows the contact
// mark, and the first three variants finish one after the other, as the sequence byte 0x800BFA42 calls them.
#include "game/contact.h"
#include "game/stage-a/routines.h"
#include "overlays/stage-a/object-kinds/object_record.h"

namespace {

using namespace stage_a_objects;

// Drives an object that raises or lowers itself in answer to contact and, for variants 0 to 2,
// retires in a fixed order. While active, the proximity step turns the contact mark into a target
// height, then the animation step eases the current height toward it and derives the extents,
// which the next contact test reads. The shared sequence byte passes the turn along: a variant
// waits for its own value, finishes, and writes the value for its successor. Variants from 3
// ignore the byte and go on with the active pass.
struct SequenceGatedObject : ObjectRecord {
    FIELD(u8, sub_state_05, 0x05)            // of states 1 and 2
    FIELD(u8, proximity_sub_state, 0x07)     // of the proximity step
    FIELD(s8, signed_contact_mark_29, 0x29)  // the contact mark read as s8
    FIELD(u8, activity_selector, 0x2A)
    FIELD(u8, counter_60, 0x60)
    FIELD(u8, counter_61, 0x61)
    FIELD(u8, counter_62, 0x62)
    FIELD(u8, counter_63, 0x63)
    FIELD(s16, current_height, 0x64)
    FIELD(s16, target_height, 0x66)
    FIELD(s16, half_68, 0x68)
    FIELD(s16, lower_extent, 0x84)
    FIELD(s16, upper_extent, 0x86)
};

/// Values of its byte +4 that the life cycle doesn't name so; 1 is the active state.
struct GatedState {
    enum : u8 { finishing = 2, removed };
};

enum ActiveSubState { before_sequence, awaiting_turn };
enum FinishingSubState { growing, handing_on, completing_sequence };
enum ProximitySubState { testing, holding, cooling_down };
enum ContactMark { mark_1 = 1, mark_2 = 2, mark_128 = 0x80 };

constexpr int sequence_variants = 3, last_variant = sequence_variants - 1, sequence_complete = 0x80;
constexpr int set_up_height = 200;  // the current and the target height at set-up
constexpr int no_mark_height_200 = 200, no_mark_height_150 = 150, mark_1_height = 300;
constexpr int contact_height_below_3 = 600, contact_height_from_3 = 700;  // by the variant
constexpr int lower_extent_offset = 64, upper_extent_offset = 464, contact_band = 600;
// The growing value passes its limit on the 11th pass: ten steps of 409 reach 4090, the next 4499.
constexpr int hold_time = 30, cool_down_time = 40, half_68_step = 409, half_68_limit = 4096, countdown_passes = 20;
// With steps of 64 the counter returns to 0 on every third pass.
constexpr int counter_step = 64, counter_limit = 192, counter_62_limit = 6, counter_63_limit = 9;

constexpr Table<u8> activity_selectors{0x80146208};
constexpr Routine draw_layered_model{0x80117628};
constexpr Routine spawn_follower{0x80122C70};  // the sequence-gated object spawns "the companion record" with it
constexpr Routine proximity_step{0x8012E82C}, animation_step{0x8012E6CC};

// ---- the contact test ----

/// Starts with a call: RUN(first, first + 0x14, ...). m: M, the register that is given `main_actor`.
Answer is_in_contact(Ref<SequenceGatedObject> self, Ref<MainActor> m) {
    // The distance shares v0 with the call's answer, so it must be compared before anything else
    // uses the register. A distance equal to the radius still passes.
    constexpr Var<u16> distance{v0};

    SECTION(0) {
        m = main_actor;
        CALL(measure_distance_between(self, m), 0x00, 5);
        if (distance > m->contact_radius()) return done(false);
        BLOCK(0x14, 16);
        {
            // The upper extent follows the eased height, so the vertical window changes as the
            // object rises or sinks.
            const s32 dy = m->y() - self->y(), low_terms = contact_band + band_sum_above(m, self);
            return done(in_contact_window(dy, low_terms, m->height() + self->upper_extent() + contact_band));
        }
    }
}

Answer contact_test() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<SequenceGatedObject> self{s1};

    ROUTINE(0x8012ED44, 25) {
        frame.open();
        self = a0;
        // The main actor goes in a saved register because it is needed again after the distance
        // call; here s0 is free, while the proximity step has its own record there and uses s2.
        RUN(0x8012EDA8, 0x8012EDBC, is_in_contact(self, Ref<MainActor>{s0}));
        if (passed()) {
            BLOCK(0x8012EDFC, 3);
            self->contact_mark_29() = mark_128;
            v0 = true;
        } else {
            BLOCK(0x8012EE08, 1);
            // A failed test answers false but leaves the mark alone, so an earlier mark remains in
            // force.
            v0 = false;
        }
        JOIN(0x8012EE0C, 5);
        return frame.ret();
    }
}

constexpr Ref<SequenceGatedObject> self{s0};

Answer choose_target_height() {
    constexpr Int contact{v1}, height{v0};

    SECTION(0x8012E928) {
        JOIN(0x8012E928, 4);
        contact = self->contact_mark_29();
        // Any mark starts a hold of 30 passes. Without one the sub-state stays at testing, so
        // contact is tested again on the next pass.
        if (contact) {
            BLOCK(0x8012E938, 8);
            self->countdown() = hold_time;
            self->proximity_sub_state() = holding;
            if (contact & mark_128) {
                BLOCK(0x8012E958, 5);
                height = self->variant() < sequence_variants ? contact_height_below_3 : contact_height_from_3;
                PASS(0x8012E96C, 2, height == contact_height_below_3);
                PASS(0x8012E974, 3, height == contact_height_from_3);
            } else {
                BLOCK(0x8012E980, 3);
                // Without the 0x80 bit, mark 1 gives 300 and every other mark drops the target to
                // 0.
                height = contact == mark_1 ? mark_1_height : 0;
                PASS(0x8012E98C, 2, height != 0);
                PASS(0x8012E994, 2, height == 0);
            }
        } else {
            BLOCK(0x8012E99C, 8);
            // The variant shifts the point at which bit 0x10 changes, so the variants don't switch
            // height together. With a scratch word of 12, variant 0 gets 200 (12 & 0x10 is 0) and
            // variant 1 gets 150 (16 & 0x10 is set).
            height = (scratch_1F80017C + 4 * self->variant()) & 0x10 ? no_mark_height_150 : no_mark_height_200;
            PASS(0x8012E9BC, 2, height == no_mark_height_150);
            PASS(0x8012E9C4, 3, height == no_mark_height_200);
        }
        self->target_height() = height;
        return done();
    }
}

void back_to_testing() {
    // Without this the next testing pass would find the old mark and begin another hold.
    self->contact_mark_29() = 0;
    self->proximity_sub_state() = testing;
}

Answer proximity_step_body() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Int sub_state{v1};

    ROUTINE(0x8012E82C, 10) {
        frame.open();
        self = a0;
        s1 = self->counter_60().address;
        sub_state = self->proximity_sub_state();
        RUN(0x8012E854, 0x8012E87C, section::pass_long_tree_of_three(sub_state));
        SELECT(sub_state)
        WHEN(testing) {
            BLOCK(0x8012E884, 19);
            RUN(0x8012E8D0, 0x8012E8E4, is_in_contact(self, Ref<MainActor>{s2}));
            // A failed test doesn't clear the mark, so one written outside this step still reaches
            // the height choice below.
            if (passed()) {
                BLOCK(0x8012E924, 1);
                self->contact_mark_29() = mark_128;
            }
            RUN(0x8012E928, 0x8012E9C4, choose_target_height());
        }
        WHEN(holding) {
            BLOCK(0x8012E9D0, 5);
            // Mark 2 breaks off the hold at once and sends the target to 0; marks 1 and 0x80 let
            // the hold run on. The jump keeps the new 40 passes from being counted down in this
            // same pass.
            if (self->signed_contact_mark_29() >= mark_2) {
                BLOCK(0x8012E9E4, 6);
                self->target_height() = 0;
                self->countdown() = cool_down_time;
                self->proximity_sub_state() = cooling_down;
                goto finish;
            }
            IF (AT(0x8012E9FC, 7, --self->countdown() == 0)) {
                BLOCK(0x8012EA18, 5);
                back_to_testing();
            }
        }
        WHEN(cooling_down) {
            // Marks are not looked at here, and the reset at the end clears any that arrived
            // meanwhile, so the target cannot change for 40 passes.
            IF (AT(0x8012EA2C, 7, --self->countdown() == 0)) {
                BLOCK(0x8012EA48, 2);
                back_to_testing();
            }
        }
    finish:
        JOIN(0x8012EA50, 6);
        return frame.ret();
    }
}

// ---- the animation step ----

void ease_height(Ptr<SequenceGatedObject> object, int shift) {
    // Moves by a fraction of the gap: from 200 toward 600 with shift 3 the height goes to 250,
    // then 293. The shift rounds down, so a rise stops once the gap is under 8 (under 16 with
    // shift 4), while a fall reaches its target exactly.
    const s32 height = object->current_height();
    object->current_height() = height + ((object->target_height() - height) >> shift);
}

/// Steps the four counters, eases the height toward its target and takes the heading from the scratch word.
Answer animation_step_body() {
    constexpr Ref<SequenceGatedObject> object{a0};

    ROUTINE(0x8012E6CC, 8) {
        a1 = object->counter_60().address;
        if ((object->counter_60() += counter_step) >= counter_limit) {
            BLOCK(0x8012E6EC, 9);
            object->counter_60() = 0;
            // Stepped only when counter_60 wraps, so it moves once in three passes and repeats
            // after nine.
            if ((object->counter_61() += counter_step) >= counter_limit) {
                BLOCK(0x8012E710, 1);
                object->counter_61() = 0;
            }
            JOIN(0x8012E714, 1);
        }
        JOIN(0x8012E718, 5);
        // This counter is stepped only on passes where bit 0 of the scratch word is set.
        IF (scratch_1F80017C & 1, AND(0x8012E72C, 8, ++object->counter_62() >= counter_62_limit)) {
            BLOCK(0x8012E74C, 1);
            object->counter_62() = 0;
        }
        JOIN(0x8012E750, 8);
        if (++object->counter_63() >= counter_63_limit) {
            BLOCK(0x8012E770, 1);
            object->counter_63() = 0;
        }
        JOIN(0x8012E774, 5);
        // Mark 0x80 needs its own bit test because it is negative in the signed comparison below.
        // It and marks from 2 up ease by an eighth of the gap, marks 0 and 1 by a sixteenth.
        if (object->contact_mark_29() & mark_128) {
            BLOCK(0x8012E788, 7);
            ease_height(object, 3);
        } else IF (AT(0x8012E7A4, 5, object->signed_contact_mark_29() >= mark_2)) {
            BLOCK(0x8012E7B8, 7);
            ease_height(object, 3);
        } else {
            BLOCK(0x8012E7D4, 6);
            ease_height(object, 4);
        }
        JOIN(0x8012E7EC, 16);
        // Both extents are taken after the easing, so they match the height of this pass.
        object->lower_extent() = object->current_height() + lower_extent_offset;
        object->half_54() = 0;
        object->upper_extent() = object->current_height() + upper_extent_offset;
        object->half_58() = 0;
        object->heading() = -scratch_1F8000F2;
        return ret();
    }
}

// ---- the order ----

s32 turn_of(s32 variant) { return 2 * (variant + 1); }
// Variants 0, 1 and 2 wait for 2, 4 and 6; any other value of the byte leaves them waiting.
bool is_its_turn() { return ordered_sequence_byte == turn_of(self->variant()); }

void join_sequence() {
    self->contact_mark_29() = 0;
    self->sub_state_05() = awaiting_turn;
}

void start_finishing() {
    self->main_state() = GatedState::finishing;
    // The active and finishing states share this byte, so it must be reset: a leftover
    // awaiting_turn is 1, which would read as handing_on and skip the growing passes.
    self->sub_state_05() = growing;
    self->contact_mark_29() = mark_2;
}

constexpr Frame small_frame{24, 16, s0, ra};
constexpr Int sub_state{v1};

// Does the waiting part of the active pass as a routine of its own, without the animation step or
// the activity test.
Answer await_turn() {
    ROUTINE(0x8012EE20, 8) {
        small_frame.open();
        self = a0;
        sub_state = self->sub_state_05();
        PASS(0x8012EE40, 2, sub_state != before_sequence);
        PASS(0x8012EE48, 2, sub_state > awaiting_turn);
        SELECT(sub_state)
        WHEN(before_sequence) {
            // The pass that joins the sequence skips the proximity step; it resumes on the next
            // one.
            IF (AT(0x8012EE50, 5, ordered_sequence_byte != 0)) {
                BLOCK(0x8012EE64, 5);
                join_sequence();
            } else {
                BLOCK(0x8012EE78, 2);
                CALL(proximity_step(self), 0x8012EE80, 2);
            }
        }
        WHEN(awaiting_turn) {
            BLOCK(0x8012EE88, 2);
            CALL(proximity_step(self), 0x8012EE90, 7);
            if (is_its_turn()) {
                BLOCK(0x8012EEAC, 3);
                start_finishing();
            }
        }
        JOIN(0x8012EEB8, 4);
        return small_frame.ret();
    }
}

Answer set_up() {
    SECTION(0x8012EAC0) {
        // Once the sequence is complete, variants 0 to 2 go straight to removed with nothing else
        // set up. Later variants are set up regardless.
        IF (AT(0x8012EAC0, 5, self->variant() < sequence_variants),
            AND(0x8012EAD4, 5, ordered_sequence_byte & sequence_complete)) {
            BLOCK(0x8012EAE8, 2);
            self->main_state() = GatedState::removed;
            return done();
        }
        BLOCK(0x8012EAF0, 30);
        self->byte_0B() = byte_0B_value;
        self->word_18() = draw_layered_model;
        self->current_height() = set_up_height;
        self->target_height() = set_up_height;
        self->counter_60() = 0;
        self->counter_61() = 0;
        self->counter_62() = 0;
        self->counter_63() = 0;
        self->half_68() = 0;
        self->half_80() = 70;
        self->half_82() = 140;
        // Needs the current height stored first; at 200 the extents become 264 and 664.
        self->lower_extent() = self->current_height() + lower_extent_offset;
        self->kind_active_byte() = ActorFlag::bit_0x01;
        self->main_state() = Life::active;
        self->contact_mark_29() = 0;
        self->speed() = 0;
        self->upper_extent() = self->current_height() + upper_extent_offset;
        CALL(spawn_follower(self), 0x8012EB68, 7);
        self->activity_selector() = activity_selectors[self->variant()];
        return done();
    }
}

Answer run() {
    SECTION(0x8012EB84) {
        BLOCK(0x8012EB84, 5);
        if (self->variant() < sequence_variants) {
            BLOCK(0x8012EB98, 4);
            sub_state = self->sub_state_05();
            PASS(0x8012EBA8, 2, sub_state != before_sequence);
            PASS(0x8012EBB0, 2, sub_state > awaiting_turn);
            SELECT(sub_state)
            WHEN(before_sequence) {
                BLOCK(0x8012EBB8, 5);
                // While the byte is 0, the first three variants behave like the later ones and
                // only run the proximity step.
                if (ordered_sequence_byte == 0) goto proximity_step_only;
                BLOCK(0x8012EBCC, 5);
                join_sequence();
            }
            WHEN(awaiting_turn) {
                BLOCK(0x8012EBE0, 2);
                CALL(proximity_step(self), 0x8012EBE8, 7);
                // Checked after the proximity step, so the mark 2 that starts the finish replaces
                // whatever mark that step left.
                if (is_its_turn()) {
                    BLOCK(0x8012EC04, 4);
                    start_finishing();
                }
            }
        } else {
        proximity_step_only:
            BLOCK(0x8012EC14, 2);
            CALL(proximity_step(self), 0x8012EC1C);
        }
        BLOCK(0x8012EC1C, 2);
        CALL(animation_step(self), 0x8012EC24, 2);
        CALL(call_8007778C_if_active(self), 0x8012EC2C, 2);  // the activity test
        return done();
    }
}

Answer finish() {
    SECTION(0x8012EC34) {
        BLOCK(0x8012EC34, 4);
        sub_state = self->sub_state_05();
        RUN(0x8012EC44, 0x8012EC64, section::pass_short_tree_of_three(sub_state));
        SELECT(sub_state)
        WHEN(growing) {
            // Growing ends by jumping into the shared countdown start, which sets 20 passes and
            // steps the sub-state to handing_on.
            IF (AT(0x8012EC6C, 9, (self->half_68() += half_68_step) >= half_68_limit)) {
                BLOCK(0x8012EC90, 2);
                goto start_countdown;
            }
        }
        WHEN(handing_on) {
            IF (AT(0x8012EC98, 7, --self->countdown() == 0)) {
                BLOCK(0x8012ECB4, 9);
                // Variant 0 writes 4 and variant 1 writes 6, which calls the next one, and both
                // then end. Variant 2 writes 8, which calls none of them, and waits another 20
                // passes before the byte becomes 0x80.
                ordered_sequence_byte = turn_of(self->variant() + 1);
                if (self->variant() != last_variant) goto ending;
            start_countdown:
                BLOCK(0x8012ECD8, 6);
                self->countdown() = countdown_passes;
                ++self->sub_state_05();
            }
        }
        WHEN(completing_sequence) {
            IF (AT(0x8012ECF0, 7, --self->countdown() == 0)) {
                BLOCK(0x8012ED0C, 3);
                ordered_sequence_byte = sequence_complete;
            ending:
                JOIN(0x8012ED18, 1);
                // The resident call below still runs in this pass; the release call follows on the
                // next run, through the removed state.
                self->main_state() = GatedState::removed;
            }
        }
        JOIN(0x8012ED1C, 2);
        CALL(resident_8007778C(self), 0x8012ED24, 2);
        return done();
    }
}

Answer sequence_gated_object() {
    constexpr Int state{a0};

    ROUTINE(0x8012EA68, 8) {
        small_frame.open();
        self = a0;
        a1 = self->counter_60().address, a2 = 1;
        state = self->main_state();
        // One state is handled per run, by the value read here, so a state set during the pass
        // takes effect on the next run.
        RUN(0x8012EA88, 0x8012EAB8, section::pass_long_tree_of_four(state));
        SELECT(state)
        WHEN(Life::set_up) RUN(0x8012EAC0, 0x8012EB68, set_up());
        WHEN(Life::active) RUN(0x8012EB84, 0x8012EC2C, run());
        WHEN(GatedState::finishing) RUN(0x8012EC34, 0x8012ED24, finish());
        WHEN(GatedState::removed) {
            BLOCK(0x8012ED2C, 2);
            CALL(resident_8007A624(self), 0x8012ED34);
        }
        BLOCK(0x8012ED34, 4);
        return small_frame.ret();
    }
}

}  // namespace

BODY(stage_a, func_8012E6CC, animation_step_body());
BODY(stage_a, func_8012E82C, proximity_step_body());
BODY(stage_a, func_8012EA68, sequence_gated_object());
BODY(stage_a, func_8012ED44, contact_test());
BODY(stage_a, func_8012EE20, await_turn());
