// The opening sequence of the kind-table object of two parts, which moves its parts apart and moves the main actor;
// the set-up case that adds a part and spawns a child, and the child spawner.
#include "game/maths.h"
#include "game/stage-a/routines.h"
#include "game/stage_objects.h"
#include "overlays/stage-a/kind-table-objects/kind_table_object.h"

using namespace kind_table_objects;

namespace {

struct TwoPartObject : KindTableObject {
    FIELD(u16, call_counter_7E, 0x7E)
};

constexpr int last_state = 7, state_99 = 99;
constexpr int id_60 = 60, value_61 = 61;
constexpr int countdown_of_8011E954 = 30, parting_countdown = 70, countdown_of_8011E9C4 = 30,
              countdown_of_8011EAA8 = 16;
constexpr int part_step = 9, set_up_part_shift = 630, value_13 = 13, call_interval = 16;
constexpr int value_256 = 256, point_y_less = 200, value_128 = 128;
constexpr int placed_zone = 15, placed_state = 196;

constexpr Ptr<PartPlacement> part_values{0x801453F8};

constexpr Routine flag_bit_object{0x80122544};  // to the kind set-up, the behaviour routine of the child it allocates
constexpr Address child_behaviour_page = 0x80120000;  // readied for the behaviour word; no child returns with it
constexpr int child_kind = 2;

constexpr Ref<TwoPartObject> self{s0};
constexpr Ref<Actor> child{v1};

void move_parts_apart(Ptr<KindTableObject> object, int distance) {
    object->part(0)->offset_x() -= distance;
    object->part(1)->offset_x() += distance;
}

// ---- building it ----

Call allocate_child(Ptr<Record> record) { return resident_actor_alloc(record, 1, 4, 79); }

/// Takes the new actor from v0, which keeps the behaviour word's page if there is none.
bool child_spawned() {
    child = v0;
    v0 = child_behaviour_page;
    return child != 0;
}

void set_up_child() {
    child->behaviour() = flag_bit_object;
    v0 = child_kind;
    child->kind_byte_03() = v0;
}

Answer spawn_child() {
    constexpr Frame frame{24, 16, ra};
    constexpr Ref<Record> record{a0};  // the record given, handed on unchanged: the set-up case gives a first part

    STORES(0x8012006C, 0x80120090, 0x80120098);
    ROUTINE(0x80120068, 6) {
        frame.open();
        CALL(allocate_child(record), 0x80120080, 3);
        if (child_spawned()) {
            BLOCK(0x8012008C, 4);
            set_up_child();
        }
        JOIN(0x8012009C, 4);
        return frame.ret();
    }
}

Answer kind_set_up() {
    constexpr Frame frame{32, 24, s0, ra};
    constexpr Ref<KindTableObject> object{s0};

    STORES(0x801200B8, 0x801200C8, 0x801200D4, 0x80120104, 0x8012010C, 0x80120110, 0x80120114, 0x80120130, 0x80120138,
           0x80120148, 0x80120160, 0x80120170, 0x8012017C, 0x80120188, 0x801201A8, 0x801201B0);
    ROUTINE(0x801200AC, 8) {
        v0 = object_stack_count;
        frame.open();
        object = a0;
        v0 = v0 < needed_stack_count;  // the test's answer stays in v0 for the calls
        if (v0) {
            BLOCK(0x801200CC, 3);
            v0 = Life::state_3;
            object->main_state() = v0;
        } else {
            RUN(0x801200D8, 0x801201A4, add_part_and_spawn_child(object, 4));
        }
        JOIN(0x801201B4, 4);
        return frame.ret();
    }
}

// ---- the opening sequence ----

/// The state is read before the countdown is set; the countdown's value passes through v1, and the next state through
/// v0.
void advance_for(int countdown) {
    v0 = self->state();
    v1 = countdown;
    self->countdown_42() = v1;
    v0 = v0 + 1;
    self->state() = v0;
}

/// The values pass through v0, and the call that follows finds the last of them there.
void set_halves_6E_and_70() {
    v0 = value_256;
    record_800E8008->half_6E() = v0;
    v0 = value_1024;
    record_800E8008->half_70() = v0;
}

Answer start_and_set_point() {
    SECTION(0x8011E8F0) {
        BLOCK(0x8011E8F0, 6);
        // The state is read before the activity byte is stored; the call finds the next state in v0 and the activity
        // byte in v1.
        v0 = self->state();
        v1 = ActorFlag::flag_0x02;
        self->activity() = v1;
        v0 = v0 + a0;  // the 1 readied for the call
        self->state() = v0;
        CALL(resident_8006E1C0(stage_objects::a0_1), 0x8011E908, 19);
        // The s16 at 0x801003F8 is read between the stores of +0x6E and +0x70, and stays in v1; the z stays in v0.
        record_800E8008->half_6E() = value_256;
        v1 = half_801003F8;
        record_800E8008->half_70() = value_1024;
        record_800E8008->half_6C() = 5 * v1;
        record_800E8008->point_38()->x() = self->x();
        record_800E8008->point_38()->y() = self->y() - point_y_less;
        v0 = u16(self->z());
        record_800E8008->point_38()->z() = v0;
        return done();
    }
}

/// The parts move apart while the countdown runs. At its end the main actor is placed and its state changed.
Answer move_apart() {
    SECTION(0x8011E9E4) {
        if (count_down_readying(self, a0, main_actor)) {
            BLOCK(0x8011E9E4, 16);
            advance_for(countdown_of_8011E9C4);
            // The place's values pass through v0; the call finds the zone's there, and the new countdown in v1.
            v0 = 17216;
            main_actor->x() = v0;
            v0 = -8972;
            main_actor->y() = v0;
            v0 = 4352;
            main_actor->z() = v0;
            v0 = placed_zone;
            main_actor->zone() = v0;
            CALL(resident_object_change_state(main_actor, placed_state, 8), 0x8011EA24, 2);
        } else {
            BLOCK(0x8011EA2C, 12);
            move_parts_apart(self, part_step);
        }
        JOIN(0x8011EA5C, 6);
        // Both are read before either is stored; the point's y stays in v1.
        v0 = record_800E8008->half_6E();
        v1 = record_800E8008->point_38()->y();
        v0 = v0 - 8, v1 = v1 - 10;
        record_800E8008->half_6E() = v0;
        record_800E8008->point_38()->y() = v1;
        return done();
    }
}

Answer call_every_sixteenth_call() {
    SECTION(0x8011EA74) {
        JOIN(0x8011EA74, 5);
        v0 = self->call_counter_7E() % call_interval;
        a0 = value_13;  // readied in the delay slot
        if (!v0) {
            BLOCK(0x8011EA88, 3);
            CALL(resident_80074590(value_13, -29, -20), 0x8011EA94);
        }
        BLOCK(0x8011EA94, 5);
        v0 = self->call_counter_7E() + 1;  // stays
        self->call_counter_7E() = v0;
        return done();
    }
}

Answer opening_sequence() {
    constexpr Frame frame{32, 16, s0, s2, ra, s1};
    constexpr Table<u32> states{0x80109C54};
    constexpr Int state{v1};

    STORES(0x8011E888, 0x8011E894, 0x8011E8A0, 0x8011E8A4, 0x8011E8F8, 0x8011E904, 0x8011E90C, 0x8011E91C, 0x8011E928,
           0x8011E934, 0x8011E944, 0x8011E950, 0x8011E970, 0x8011E978, 0x8011E980, 0x8011E988, 0x8011E998, 0x8011E9B0,
           0x8011E9B8, 0x8011E9C0, 0x8011E9D0, 0x8011E9F4, 0x8011E9FC, 0x8011EA04, 0x8011EA0C, 0x8011EA14, 0x8011EA20,
           0x8011EA40, 0x8011EA58, 0x8011EA6C, 0x8011EA70, 0x8011EAA4, 0x8011EAB4, 0x8011EAD0, 0x8011EAD8, 0x8011EAE0,
           0x8011EAE8, 0x8011EAF4, 0x8011EB0C, 0x8011EB30, 0x8011EB68, 0x8011EB70, 0x8011EB74, 0x8011EB78, 0x8011EB80,
           0x8011EB8C);
    ROUTINE(0x8011E884, 14) {
        frame.open();
        self = a0, s1 = record_800E8008, s2 = main_actor;
        state = self->state();
        v0 = case_tables_page;
        if (state > last_state) goto finish;
        BLOCK(0x8011E8BC, 7);
        v1 = states[state].address;  // the word's address stays in v1
        JUMP(Cell<u32>{u32(v1)}, v0)
        CASE(0x8011E8D8, 6) {
            v0 = progress_800BFA32 & opening_flag;
            a0 = stage_objects::a0_1;  // readied in the delay slot
            if (v0) RUN(0x8011E8F0, 0x8011E908, start_and_set_point());
        }
        CASE(0x8011E954, 4) {  // waits for main_actor +0x1EE to be 3
            v1 = record_800E8008->byte_66(), v0 = Byte66::value_3;
            if (v1 != v0) goto finish;
            BLOCK(0x8011E964, 10);
            ++self->state();
            record_800E8008->byte_76() = true;
            self->countdown_42() = countdown_of_8011E954;
            self->call_counter_7E() = 0;
            v0 = countdown_of_8011E954;  // the last value stored but the zero
        }
        CASE(0x8011E98C, 8) {  // counts down, with resident_80074590 on every sixteenth call
            if (count_down_readying(self, v1, parting_countdown)) {
                BLOCK(0x8011E9AC, 6);
                advance_for(parting_countdown);
                record_800E8008->byte_76() = false;
            }
            goto every_sixteenth_call;
        }
        CASE(0x8011E9C4, 8) {
            RUN(0x8011E9E4, 0x8011EA5C, move_apart());
        every_sixteenth_call:
            RUN(0x8011EA74, 0x8011EA94, call_every_sixteenth_call());
        }
        CASE(0x8011EAA8, 8) {  // counts down, then resident_8006CBA8 with the main actor's position
            if (!count_down_readying(self, a0, main_actor->position())) goto finish;
            BLOCK(0x8011EAC8, 12);
            advance_for(countdown_of_8011EAA8);
            v0 = 2;
            record_800E8008->byte_64() = v0;
            set_halves_6E_and_70();
            CALL(resident_8006CBA8(main_actor->position()), 0x8011EAF8, 2);
        }
        CASE(0x8011EB00, 8) {  // counts down, then resident_8006E1E4 and the main actor's second state change
            if (!count_down_to_minus_one(self)) goto finish;
            BLOCK(0x8011EB20, 5);
            v0 = self->state() + 1;  // the call finds it
            self->state() = v0;
            CALL(resident_8006E1E4(self), 0x8011EB34, 4);
            CALL(resident_object_change_state(main_actor, 2, 4), 0x8011EB44, 2);
        }
        CASE(0x8011EB4C, 4) {
            v1 = record_800E8008->byte_66(), v0 = Byte66::value_3;
            if (v1 != v0) goto finish;
            BLOCK(0x8011EB5C, 10);
            ++self->state();
            scratch_1F800190 = 0;
            main_actor->state() = 0;
            main_actor->sub_state() = 0;
            main_actor->byte_07() = 0;
            v0 = scratchpad;  // the scratchpad's base
        }
        CASE(0x8011EB84, 3) {
            v1 = scratchpad, v0 = value_128;
            scratch_1F800190 = v0;
        }
        END_JUMP_WITH_WORD
    finish:
        JOIN(0x8011EB90, 6);
        return frame.ret();
    }
}

}  // namespace

/// RUN(first, first + 0xCC, ...); the caller has found object_stack_count at 2 or more.
Answer kind_table_objects::add_part_and_spawn_child(Ref<KindTableObject> object, u32 last_count) {
    SECTION(0) {
        BLOCK(0x00, 4);
        CALL(resident_80051B70(object, set_up_argument, id_60), 0x10, 8);
        v0 = value_61;  // the fifth argument is stored from v0
        CALL(attach_part(object, part_values, set_up_argument, value_61), 0x30, 9);
        // the orientation triple, +0x56 the heading
        object->rotation_x() = 0;
        object->heading() = 0;
        object->rotation_z() = 0;
        if (progress_800BFA32 & opening_flag) {
            BLOCK(0x54, 14);
            // The first part's address is read before the state is stored, in the store's load delay.
            const Ptr<Part> first_part = object->part(0);
            object->state() = state_99;
            object->activity() = ActorFlag::flag_0x02;
            first_part->offset_x() -= set_up_part_shift;
            object->part(1)->offset_x() += set_up_part_shift;
        }
        JOIN(0x8C, 13);
        object->flags_0D() |= 4;
        {
            // The 40 and the second part's address stay in v1 and v0 for the allocation.
            constexpr Ref<Part> part{v0};
            constexpr Int value_40{v1};
            part = object->part(0);
            value_40 = 40;
            part->byte_3F() = value_40;
            part = object->part(1);
            part->byte_3F() = value_40;
        }
        CALL(allocate_child(object->part(0)), 0xC0, 3);
        if (child_spawned()) {
            BLOCK(0xCC, last_count);
            set_up_child();
        }
        return done();
    }
}

BODY(stage_a, func_8011E884, opening_sequence());
BODY(stage_a, func_80120068, spawn_child());
BODY(stage_a, func_801200AC, kind_set_up());
