// An actor whose linked record's half +0x0C is a bounded offset, moved by the actor's speed and, while it has contact,
// by its push value.
#include "game/compare_tree.h"
#include "game/stage-b/assets.h"
#include "game/stage_objects.h"

namespace {

using namespace stage_objects;

// Slides a linked record's offset between -511 and 511. Once set-up succeeds, each active call
// lets choose_step derive a step from the decaying speed and, during contact, the push value;
// move_offset then applies it and limits the result. The step travels between them in a register,
// while the contact flag is cleared at the end of the pass and so has to be set again for the next
// one.
struct BoundedOffsetActor : Actor {
    FIELD(u8, last_direction, 0x46)
    FIELD(s16, push_value, 0x60)  // used while the contact flag is set
    FIELD(s16, push_divisor, 0x80)
    FIELD(s16, half_96, 0x96)
    FIELD(u8, called_for_direction, 0xBF)
    FIELD(Ptr<Part>, linked_record, 0xC0)
};

// Both values fit the unsigned byte last_direction and differ from the 0 stored at set-up, so the
// first movement always registers as a change.
enum Direction : u8 { positive = 1, negative = 255 };

constexpr int value_22 = 22, call_137 = 137, decay = 32, push_factor = 40, offset_limit = 511;
constexpr int lowest_b = 15, highest_b = 18, y_limit = -9800;  // b: the byte at 0x1F800207

constexpr Ref<BoundedOffsetActor> self{s0};
// Passed from choose_step through run to move_offset in a1, so no call may come between setting it
// and its last use.
constexpr Int step{a1};

void set_up() {
    self->heading() = 3 * quarter_turn;
    // Has to be nonzero before the first contact, because choose_step divides by it.
    self->push_divisor() = 423;
    self->size_value_82() = 846;
    self->size_value_84() = 62;
    self->kind_active_byte() = ActorFlag::bit_0x01;
    self->size_value_86() = 114;
    self->contact_code_2B() = 0;
    self->contact() = 0;
    self->push_value() = 0;
    self->half_96() = 0;
    self->called_for_direction() = false;
    self->last_direction() = 0;
    self->half_40() = 0;
    ++self->main_state();
}

/// Sets `step` from the speed, which decays, and from the push term.
Answer choose_step() {
    constexpr Int speed{v1}, decayed{v0}, push_term{v0}, divisor{v1};

    SECTION(0x8011D6E8) {
        BLOCK(0x8011D6E8, 6);
        speed = self->speed();
        // Uses the speed from before the decay, and the shift rounds down: 600 gives 2 and is then
        // stored as 568, while -600 gives -3.
        step = speed >> 8;
        if (speed != 0) {
            BLOCK(0x8011D700, 3);
            // Speeds from -32 to 32 become 0 instead of crossing over, so the decay cannot reverse
            // the movement.
            if (speed < -decay) {
                BLOCK(0x8011D70C, 2);
                decayed = speed + decay;
            } else IF (AT(0x8011D714, 3, speed > decay)) {
                BLOCK(0x8011D720, 2);
                decayed = speed - decay;
            } else {
                BLOCK(0x8011D728, 2);
                decayed = 0;
            }
            JOIN(0x8011D730, 1);
            self->speed() = decayed;
        }
        JOIN(0x8011D734, 4);
        if (!self->contact()) return done();
        BLOCK(0x8011D744, 9);
        push_term = self->push_value() * push_factor, divisor = self->push_divisor();
        RUN(0x8011D768, 0x8011D780, checked_divide(push_term, divisor));
        JOIN(0x8011D784, 4);
        step += quotient();
        // Quarters the sum of both terms, and only during contact: a push value of 423 adds 40 to
        // a step of 2, and 42 becomes 10. Without contact the step stays 2.
        step >>= 2;
        return done();
    }
}

// Expects a nonzero step, since anything not positive is treated as negative. Only the limit on
// the side of the movement is checked: 505 plus 10 is cut to 511.
Answer move_offset() {
    constexpr Int direction{v1};

    SECTION(0x8011D79C) {
        BLOCK(0x8011D79C, 7);
        self->linked_record()->bounded_offset() += step;
        if (step > 0) {
            BLOCK(0x8011D7B8, 7);
            if (self->linked_record()->bounded_offset() > offset_limit) {
                BLOCK(0x8011D7D4, 1);
                self->linked_record()->bounded_offset() = offset_limit;
            }
            JOIN(0x8011D7D8, 3);
            direction = positive;
        } else {
            BLOCK(0x8011D7E4, 7);
            if (self->linked_record()->bounded_offset() < -offset_limit) {
                BLOCK(0x8011D800, 1);
                self->linked_record()->bounded_offset() = -offset_limit;
            }
            JOIN(0x8011D804, 2);
            direction = negative;
        }
        JOIN(0x8011D80C, 2);
        // A change of direction re-arms the call below, which is otherwise made once per
        // uninterrupted movement. Steps of 2, 2, 0, 2 trigger it on the first and the last.
        if (self->last_direction() != direction) {
            BLOCK(0x8011D814, 2);
            self->called_for_direction() = false;
            self->last_direction() = direction;
        }
        JOIN(0x8011D81C, 4);
        if (self->called_for_direction()) return done();
        BLOCK(0x8011D82C, 3);
        CALL(resident_80074590(call_137, 0, 0), 0x8011D838, 3);
        self->called_for_direction() = true;
        return done();
    }
}

Answer run() {
    constexpr Int test_answer{v0};

    SECTION(0x8011D67C) {
        BLOCK(0x8011D67C, 2);
        CALL(resident_8007778C(self), 0x8011D684, 2);
        IF (!test_answer, AND(0x8011D68C, 7, is_between(scratch_1F800207, lowest_b, highest_b)),
            AND(0x8011D6A8, 5, ref_position->y() < y_limit)) {
            BLOCK(0x8011D6BC, 2);
            CALL(resident_8007703C(self), 0x8011D6C4, 1);
        }
        JOIN(0x8011D6C8, 4);
        // Leaves before the contact fields are cleared, so a contact set while the gate is nonzero
        // is kept for a later pass, and the speed does not decay either.
        if (scratchpad_gate) return done();
        BLOCK(0x8011D6D8, 4);
        if (self->byte_01()) {
            RUN(0x8011D6E8, 0x8011D784, choose_step());
            JOIN(0x8011D794, 2);
            if (step != 0) {
                RUN(0x8011D79C, 0x8011D838, move_offset());
            } else {
                BLOCK(0x8011D844, 1);
                self->called_for_direction() = false;
            }
            JOIN(0x8011D848, 2);
            CALL(resident_800517F8(self), 0x8011D850);
        }
        BLOCK(0x8011D850, 3);
        // Cleared after choose_step has read the flag, and also when byte_01 is zero and no
        // movement took place.
        self->contact() = 0;
        self->contact_code_2B() = 0;
        return done();
    }
}

Answer bounded_offset_actor() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Int main_state{v1}, refused{v0};

    ROUTINE(0x8011D5BC, 9) {
        frame.open();
        self = a0, s1 = 1;
        main_state = self->main_state();
        RUN(0x8011D5E0, 0x8011D60C, section::pass_tree_of_four(main_state));
        SELECT(main_state)
        WHEN(Life::set_up) {
            BLOCK(0x8011D614, 3);
            CALL(resident_80051B70(self, stage_b_assets::set_up_argument, value_22), 0x8011D620, 2);
            // A nonzero answer skips set_up and with it the step to the next main state.
            if (!refused) {
                BLOCK(0x8011D628, 21);
                set_up();
            }
        }
        WHEN(Life::active) RUN(0x8011D67C, 0x8011D850, run());
        WHEN(Life::ended) {
            BLOCK(0x8011D85C, 2);
            CALL(resident_8007A624(self), 0x8011D864);
        }
        BLOCK(0x8011D864, 5);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_b, func_8011D5BC, bounded_offset_actor());
