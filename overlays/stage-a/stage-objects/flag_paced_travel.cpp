// The flag-paced travel worker of the eight-variant stage object: once progress byte 0x800BFA3A reaches 4 the record
// moves in +y, creates a child and moves the child in -y; two periodic calls are paced by tick_counter.
#include "overlays/stage-a/stage-objects/flag_paced_travel.h"

#include "game/maths.h"

using namespace object_steps;
using namespace flag_paced_travel;

namespace {

struct TravelObject : Actor {
    // From the moment this is written, parent() on this record no longer gives its parent, as both
    // use the same pointer.
    FIELD(Ptr<Actor>, child, 0x10)  // takes the parent's place
    FIELD(s16, second_call_divisor, 0x60)
};

enum TravelProgress { starting_value = 4, child_below_161_value = 5, ended_value = 10 };  // progress_800BFA3A

// The speeds are added to a coordinate with 16 fraction bits: 0x48000 is 4.5 units a call and
// 0x60000 is 6. The two y limits are in whole units.
constexpr int travel_speed = 0x48000, child_speed = 0x60000, child_created_y = -3520, child_limit_y = 160;
constexpr int least_divisor = 7, greatest_divisor = 9;

constexpr Routine spawn_variant_20{0x8012963C};  // the travel worker: it "creates a child record"

constexpr Ref<TravelObject> self{s1};

Call first_periodic_call() { return resident_80074590(3, -30, -40); }
Call second_periodic_call() { return resident_80074590(call_136, 7, 0); }

void travel() { self->fine_y() += travel_speed; }

/// Answers the child's new y.
s32 move_child() {
    // Needs child to be set. The two states that call this are reached only after the travelling
    // state has stored a created child.
    const Ptr<Actor> child = self->child();
    child->fine_y() -= child_speed;
    return child->y();
}

/// The divisor steps 7, 8, 9, 7, ... each time the call falls due.
bool second_call_due() {
    // The divisor must not be zero; the travelling state sets it to 7 before a state that comes
    // here. The tick itself is tested, not the time since the last call: with divisor 7, tick 14
    // is due, then 16 with 8, 18 with 9 and 21 with 7 again.
    const s32 tick = tick_counter, divisor = self->second_call_divisor();
    if (modulo(tick, divisor) != 0) return false;
    if (++self->second_call_divisor() > greatest_divisor) self->second_call_divisor() = least_divisor;
    return true;
}

/// Where resident_8007778C answers 0, the range test: byte +0x2A at 9, or ref_position's x between 9000 and 12000,
/// calls resident_8007703C.
Answer range_test() {
    // Runs at the start of each worker call, whatever the state, the ended one included. The x is
    // compared unsigned, so -100 reads as 65436 and falls outside the range.
    constexpr int tested_byte_2A = 9, least_x = 9000, greatest_x = 12000;
    constexpr Int answer{v0};  // resident_8007778C's

    SECTION(0x80122CD8) {
        CALL(resident_80077870(self), 0x80122CD8, 2);
        CALL(resident_8007778C(self), 0x80122CE0, 2);
        IF (!answer,
            AND(0x80122CE8, 10,
                self->byte_2A() == tested_byte_2A || is_between(u16(ref_position->x()), least_x, greatest_x))) {
            BLOCK(0x80122D10, 2);
            return leave_to_callee(resident_8007703C(self), 0x80122D18);
        }
        return done();
    }
}

Answer final_arrangement() {
    constexpr int final_part_byte = 246;

    SECTION(0x80122FA0) {
        BLOCK(0x80122FA0, 9);
        self->kind_active_byte() = 2;
        progress_800BFA3A = ended_value;
        CALL(resident_80051B04(self->part(0), resident_80051B04_a1, final_id), 0x80122FC4, 11);
        // Steps of 4.5 can pass final_y, so y is put back on it. The worker has no case for the
        // ended state, so later calls do just the range test.
        self->y() = final_y;
        self->flags_0D() |= flag_0D_04;
        self->part(0)->byte_3F() = final_part_byte;
        self->state() = ended;
        return done();
    }
}

Answer travel_worker() {
    constexpr int value_2322 = 2322;
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<Actor> record{v0}, child{v0};

    ROUTINE(0x80122CC0, 6) {
        frame.open();
        self = a0;
        RUN(0x80122CD8, 0x80122D10, range_test());
        BLOCK(0x80122D18, 9);
        SELECT(self->state())
        WHEN(waiting) {
            BLOCK(0x80122D54, 5);
            // The test is for equality, so a progress value already past 4 does not start the
            // travel.
            if (progress_800BFA3A != starting_value) goto finish;
            BLOCK(0x80122D68, 5);
            self->state() = travelling;
            CALL(resident_80031220(value_2322, nullptr, -30), 0x80122D7C, 4);
            // The state has already moved on by now, so a null answer costs just this link and the
            // travel goes ahead without the record.
            if (record) record->parent() = self;
        }
        WHEN(travelling) {
            BLOCK(0x80122D8C, 10);
            travel();
            if (self->y() < child_created_y) goto first_call;
            BLOCK(0x80122DB4, 2);
            CALL(spawn_variant_20(self), 0x80122DBC, 9);
            if (child) {
                self->second_call_divisor() = least_divisor;
                self->child() = child;
                self->state() = child_161_or_more;
            } else {
                // With no child created, y is held at -3520 and the state stays. The next call
                // moves to about -3515, passes the limit again and retries, so the record does not
                // drift on while it waits for a child.
                self->y() = child_created_y;
            }
            goto first_call;
        }
        WHEN(child_161_or_more) {
            BLOCK(0x80122DE8, 24);
            // The state change takes effect at the next call; the travel and both periodic calls
            // below are still done in this one.
            if (move_child() <= child_limit_y) {
                progress_800BFA3A = child_below_161_value;
                self->state() = child_below_161;
            }
            travel();
            if (on_eighth_frame()) {
                BLOCK(0x80122E54, 4);
                CALL(first_periodic_call(), 0x80122E64);
            }
            BLOCK(0x80122E64, 14);
            if (!second_call_due()) goto finish;
            BLOCK(0x80122EB0, 12);
            CALL(second_periodic_call(), 0x80123014);
        }
        WHEN(child_below_161) {
            BLOCK(0x80122EE0, 12);
            if (move_child() < 0) {
                // After this, a child that nothing else moves goes to -6 and back to 0 on each
                // call. The second periodic call is in the other branch, so it stops and its
                // divisor no longer steps.
                self->child()->y() = 0;
            } else IF (AT(0x80122F10, 14, second_call_due())) {
                BLOCK(0x80122F48, 12);
                CALL(second_periodic_call(), 0x80122F78);
            }
            BLOCK(0x80122F78, 10);
            travel();
            // The end is looked for only in this state, so the record cannot finish before its
            // child has come down to 160. Reaching it skips the first periodic call.
            if (self->y() >= final_y) {
                RUN(0x80122FA0, 0x80122FC4, final_arrangement());
                goto finish;
            }
        // Shared ending of the travelling and child_below_161 states; the state between them makes
        // this call itself, before its test for the second one.
        first_call:
            BLOCK(0x80122FF0, 6);
            if (!on_eighth_frame()) goto finish;
            BLOCK(0x80123008, 3);
            CALL(first_periodic_call(), 0x80123014);
        }
    finish:
        BLOCK(0x80123014, 5);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_a, func_80122CC0, travel_worker());
