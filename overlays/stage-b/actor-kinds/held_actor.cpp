// The held actor: its parent carries it between two anchor records while it grows, lets it go, and it moves on its
// own vertical speed until a trigger, a resident test or the end of its count ends it.
#include "game/stage-b/routines.h"
#include "game/stage_objects.h"
#include "overlays/stage-b/actor-kinds/gated_and_held.h"
#include "overlays/stage-b/event-actor/event_actor.h"

namespace stage_b::gated_and_held {
namespace {

using event_actor::EventActor;

/// What the held actor reads of a record at the parent's +0xD8 and +0xE4: x, y and z in whole units.
struct AnchorRecord : Record {
    FIELD(s32, x, 0x2C)
    FIELD(s32, y, 0x30)
    FIELD(s32, z, 0x34)
};

/// The parent record, the kind of func_80132D10, with the links to its two anchor records.
struct ParentRecord : EventActor {
    FIELD(Ptr<AnchorRecord>, anchor_a, 0xD8)
    FIELD(Ptr<AnchorRecord>, anchor_b, 0xE4)
};

struct HeldActor : event_actor::HeldRecord {
    // A null parent means that the actor has been let go. It must be set before set-up runs,
    // because start_growing() reads the parent's size through it.
    FIELD(Ptr<ParentRecord>, parent, 0x10)
    FIELD(u8, trigger_flag, 0x2B)
    FIELD(u16, flight_count, 0x40)
    // size_value_80 and size_value_84, the size values: 100 at set-up, then scale x 100 / 4096
};

/// Values of Actor::main_state.
enum MainState { set_up_state, carried_or_flying, ending, handed_over };

// The worker moves on by increments, so flight has to follow release directly. Nothing in the
// worker leaves following; the sub-state has to be changed from outside it.
enum SubState { growing, following = event_actor::held_ready, release = event_actor::held_released, flight };

constexpr int value_49 = 49, flight_count_start = 50, size_unit = 100;
// With 4096 as full scale, the targets 5120 and 6144 give size values of 125 and 150.
constexpr int start_scale = 512, lower_target_scale = 0x1400, higher_target_scale = 0x1800;

constexpr Routine held_behaviour{0x801387F4}, worker{0x801384EC};

constexpr Frame frame{32, 16, s0, s1, ra};
constexpr Ref<HeldActor> self{s0};

// Serves both the spawn and the carrying, and needs a parent with both anchor links set. The
// halving truncates towards zero: anchor y values of -200 and -301 give -250, and the actor ends
// at -380 when the parent's size is fixed_one, otherwise at -350.
void place_between_anchors(Ptr<HeldActor> held, Ptr<ParentRecord> parent) {
    const Cell<Ptr<AnchorRecord>> a = parent->anchor_a(), b = parent->anchor_b();
    // Each axis reads anchor A, then anchor B.
    s32 one = a->x(), other = b->x();
    held->x() = (one + other) / 2;
    one = a->y(), other = b->y();
    const s16 y = held->y() = (one + other) / 2;
    held->y() = y - (parent->size() == fixed_one ? 130 : 100);
    one = a->z(), other = b->z();
    held->z() = (one + other) / 2;
}

void grow() {
    const s32 target = self->target_scale();
    // From 512, steps of 384 reach 5120 exactly on the 12th call. Steps of 320 pass 6144 on the
    // 18th, at 6272, which is why the scale is set back to the target.
    if ((self->scale() += target == higher_target_scale ? 320 : 384) >= target) {
        self->scale() = target;
        ++self->sub_state_05();
    }
    // Keeps a scale of 0 from reaching the two copies.
    if (self->scale() == 0) self->scale() = 1;
    const u16 scale = self->scale();
    self->scale_copy_BC() = scale;
    self->scale_copy_BA() = scale;
    // The doubled value is taken from the size already truncated: a scale of 896 gives 21 and then
    // 42, not 43.
    self->size_value_82() = 2 * (self->size_value_80() = scale * size_unit / fixed_one);
    self->size_value_86() = 2 * (self->size_value_84() = self->scale() * size_unit / fixed_one);
}

/// resident_8004766C is called next, and finds both amounts in its spare argument registers.
void flight_step() {
    constexpr Int y_increment{a1};
    constexpr Var<u16> speed_step{a2};

    // The position moves by the speed held on entry, and the step changes the speed only for the
    // next call.
    self->fine_y() += y_increment = self->flight_vertical_speed() * 256;
    const s16 speed = self->flight_vertical_speed();  // read before the step
    self->flight_vertical_speed() = speed + (speed_step = self->vertical_speed_step());
}

Answer worker_body() {
    constexpr Frame small_frame{24, 16, s0, ra};
    constexpr Int flight_ended{v0};

    ROUTINE(0x801384EC, 12) {
        small_frame.open();
        self = a0;
        SELECT(self->sub_state_05())
        WHEN(growing) {
            BLOCK(0x80138540, 56);
            grow();
            // Growth goes on into the placement, so the actor follows the anchors from its first
            // growing call.
            goto follow_anchors;
        }
        WHEN(following) {
        follow_anchors:
            BLOCK(0x80138668, 42);
            place_between_anchors(self, self->parent());
        }
        WHEN(release) {
            BLOCK(0x80138718, 7);
            if (self->parent()) {
                // Only the link is cleared here. leave_parent() will then find no parent at the
                // end and will not touch held_flag.
                self->parent() = nullptr;
                CALL(resident_80041A1C(self, 0), 0x80138734, 11);
                flight_step();
                CALL(resident_8004766C(self), 0x80138760);
            }
            BLOCK(0x80138760, 5);
            // A release from a parent has already made one flight step in this call, before the
            // count of 50 begins with the next.
            self->flight_count() = flight_count_start;
            ++self->sub_state_05();
        }
        WHEN(flight) {
            BLOCK(0x80138774, 3);
            CALL(resident_80041A1C(self, 0), 0x80138780, 11);
            flight_step();
            CALL(resident_8004766C(self), 0x801387AC, 7);
            // The resident test runs on the first 49 flight calls. The 50th brings the count to 0
            // and ends the flight without asking it.
            if (--self->flight_count() != 0) {
                BLOCK(0x801387C8, 3);
                CALL(resident_800495DC(self, self->size_value_80(), 0), 0x801387D4, 2);
                if (!flight_ended) goto finish;
            }
            BLOCK(0x801387DC, 2);
            self->main_state() = ending;
        }
    finish:
        JOIN(0x801387E4, 4);
        return small_frame.ret();
    }
}

void start_growing() {
    self->kind_active_byte() = ActorFlag::bit_0x01;
    self->trigger_flag() = 0;
    // The parent's size is read once, here, so a later change of it does not alter the target.
    self->target_scale() = self->parent()->size() == event_actor::size_4608 ? higher_target_scale : lower_target_scale;
    self->scale_copy_BC() = start_scale;
    self->scale_copy_BA() = start_scale;
    self->scale() = start_scale;
    // These full-scale sizes stand only until the first grow() replaces them with values that
    // match the small starting scale.
    set_size_values(self, size_unit, 2 * size_unit, size_unit, 2 * size_unit);
    ++self->main_state();
}

// Clears held_flag only if the actor is still attached, as when the trigger ends it while it is
// being carried.
void leave_parent() {
    const Ptr<ParentRecord> parent = self->parent();
    if (!parent) return;
    parent->held_flag() = false;
    self->parent() = nullptr;
}

Answer held_behaviour_body() {
    constexpr Int test_answer{v0};

    ROUTINE(0x801387F4, 11) {
        frame.open();
        self = a0;
        SELECT(self->main_state())
        WHEN(set_up_state) {
            BLOCK(0x80138848, 5);
            CALL(set_up_with_80141AB7(self), 0x8013885C, 2);
            // On a nonzero answer the main state stays at set-up, and the attempt is repeated on
            // the next call.
            if (v0) goto finish;
            BLOCK(0x80138864, 23);
            start_growing();
        }
        WHEN(carried_or_flying) {
            BLOCK(0x801388C0, 2);
            CALL(zone_group_test(self), 0x801388C8, 11);
            // Read after the zone test, so a flag raised during that call already counts. The
            // worker is then skipped, and the ending runs on the next call.
            if (self->trigger_flag()) {
                self->main_state() = ending;
                goto finish;
            }
            // While the gate byte is nonzero, growth, carrying and the flight count all stand
            // still, but the zone test and the byte_01 check go on.
            if (!object_gate_byte) CALL(worker(self), 0x801388FC);
            BLOCK(0x801388FC, 6);
            if (self->byte_01()) CALL(resident_800518FC(self), 0x80138914, 2);
        }
        WHEN(ending) {
            BLOCK(0x8013891C, 6);
            leave_parent();
            JOIN(0x80138934, 2);
            CALL(zone_group_test(self), 0x8013893C, 4);
            if (test_answer) CALL(resident_800518FC(self), 0x8013894C);
            BLOCK(0x8013894C, 5);
            RUN(0x80138960, 0x80138970, end_calls(self->position(), 3));
            // The whole ending fits in one call, and leaving the state here keeps the two end
            // calls from being made twice.
            self->main_state() = handed_over;
        }
        WHEN(handed_over) {
            BLOCK(0x8013897C, 2);
            CALL(resident_8007A624(self), 0x80138984);
        }
    finish:
        BLOCK(0x80138984, 5);
        return frame.ret();
    }
}

/// Takes the parent and a byte for +3, and returns the held actor or 0.
Answer spawn_held_actor() {
    constexpr Ref<ParentRecord> parent{s0};
    constexpr Int byte_03{s1};
    constexpr Ref<HeldActor> spawned{v0};

    ROUTINE(0x80138998, 10) {
        frame.open();
        // Both arguments are moved to saved registers because the allocation call may overwrite a0
        // and a1.
        parent = a0;
        byte_03 = a1;
        CALL(resident_actor_alloc_alt(1, 2, 0), 0x801389C0, 3);
        // If the allocation fails, the 0 in v0 is left there as the answer and the parent is not
        // touched.
        if (spawned) {
            BLOCK(0x801389CC, 46);
            spawned->behaviour() = held_behaviour;
            spawned->parent() = parent;
            spawned->byte_02() = value_49;
            spawned->byte_03() = byte_03;
            spawned->class_byte() = parent->class_byte();
            // Placing it now gives it a position between the anchors before its behaviour first
            // runs; the next placement comes only with the worker.
            place_between_anchors(spawned, parent);
        }
        JOIN(0x80138A84, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_b::gated_and_held

BODY(stage_b, func_801384EC, gated_and_held::worker_body());
BODY(stage_b, func_801387F4, gated_and_held::held_behaviour_body());
BODY(stage_b, func_80138998, gated_and_held::spawn_held_actor());
