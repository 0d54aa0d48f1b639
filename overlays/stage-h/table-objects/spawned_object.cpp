// An object that a spawner makes for a parent record: it stands at a fixed place and runs resident_80041098 until its
// byte +0x70 reads 255, and is then handed to resident_8007A624.
#include "game/compare_tree.h"
#include "game/progress.h"
#include "game/resident.h"
#include "game/resources.h"
#include "game/services.h"

namespace stage_h::table_objects {
namespace {

/// Byte +0x70: 2 at set-up; 255, read after resident_80041098, ends the run.
constexpr u8 set_up_70 = 2, run_end_70 = 255;

struct SpawnedObject : Actor {
    FIELD(u8, lifecycle, 0x04)
    FIELD(u32, own_state_table, 0x7C)  // the table that the set-up installs
};

constexpr Cell<u32> resource_word_800ECF6C = resource_ptr_table[5], resource_word_800ECF70 = resource_ptr_table[6];
constexpr Address table_80120C20 = 0x80120C20;
constexpr s16 fixed_x = 6880, fixed_y = -13645, fixed_z = 4976, fixed_heading = 3516;

/// What resident_actor_alloc is asked for.
constexpr s32 alloc_a1 = 4, alloc_a2 = 3, alloc_a3 = 36;
constexpr u8 byte_03_value = 1;
constexpr s32 value_18 = 18;  // resident_800519E0's a1
constexpr Routine spawned_object_behaviour{0x801183C8}, spawn_object{0x80118534};

/// The class's behaviour routine: set up once resident_800519E0 answers 0, run until +0x70 reads 255, then hand the
/// object to resident_8007A624.
Answer spawned_object_behaviour_body() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Ref<SpawnedObject> self{s0};
    constexpr Int lifecycle{v1};

    ROUTINE(0x801183C8, 10) {
        frame.open();
        self = a0;
        lifecycle = self->lifecycle();
        RUN(0x801183F0, 0x8011841C, section::pass_tree_of_four(lifecycle));
        SELECT(lifecycle)
        WHEN(Life::set_up) {
            BLOCK(0x80118424, 7);
            CALL(resident_800519E0(self, value_18, resource_word_800ECF6C, resident_800A43E8), 0x80118440, 2);
            if (v0 != 0) goto leave;
            BLOCK(0x80118448, 9);
            self->own_state_table() = resident_8001B354;
            self->byte_7B() = 0;
            self->resource() = resource_word_800ECF70;
            CALL(resident_80041718(self, 0, 0), 0x8011846C, 5);
            CALL(resident_object_set_state_table(self, resident_8001B354, table_80120C20), 0x80118480, 15);
            self->byte_70() = set_up_70;
            self->x() = fixed_x;
            self->y() = fixed_y;
            self->z() = fixed_z;
            self->half_58() = 0;
            self->half_54() = 0;
            self->heading() = fixed_heading;
            self->lifecycle() = self->lifecycle() + 1;
            goto leave;
        }
        WHEN(Life::running) {
            BLOCK(0x801184BC, 4);
            if (self->sub_state_05() != 0) goto call_8004190C;
            BLOCK(0x801184CC, 3);
            self->byte_01() = 1;
            CALL(resident_80041098(self), 0x801184D8, 3);
            if (self->byte_70() != run_end_70) goto call_8004190C;
            BLOCK(0x801184E4, 2);
            self->lifecycle() = Life::handed_to_8007A624;
        call_8004190C:
            JOIN(0x801184EC, 2);
            CALL(resident_8004190C(self), 0x801184F4, 4);
            if (self->byte_01() == 0) goto leave;
            BLOCK(0x80118504, 2);
            CALL(resident_800518FC(self), 0x8011850C, 2);
            goto leave;
        }
        WHEN(Life::handed_to_8007A624) {
            BLOCK(0x80118514, 2);
            CALL(resident_8007A624(self), 0x8011851C);
        }
    leave:
        BLOCK(0x8011851C, 6);
        return frame.ret();
    }
}

/// Makes the object for the record in a0, and gives that record the new actor. Answers 1, or 0 when none was made.
Answer spawn_for() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<Actor> record{s0};

    ROUTINE(0x80118378, 5) {
        frame.open();
        record = a0;
        CALL(spawn_object(record), 0x8011838C, 2);
        if (v0 == 0) goto leave;
        BLOCK(0x80118394, 5);
        progress_800BF9EB = 0;
        record->spawned_actor() = v0;
        v0 = 1;
    leave:
        JOIN(0x801183A8, 4);
        return frame.ret();
    }
}

/// The spawner: a new actor that runs this class, with the record in a0 as its parent. Answers it, or 0.
Answer spawn_object_body() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<Actor> parent{s0}, made{v1};

    ROUTINE(0x80118534, 8) {
        frame.open();
        parent = a0;
        CALL(resident_actor_alloc(parent, alloc_a1, alloc_a2, alloc_a3), 0x80118554, 2);
        made = v0;
        if (v0 == 0) goto leave;
        BLOCK(0x8011855C, 6);
        made->behaviour() = spawned_object_behaviour;
        made->byte_03() = byte_03_value;
        made->parent() = parent;
    leave:
        JOIN(0x80118574, 5);
        v0 = made;
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_h::table_objects

BODY(stage_h, func_801183C8, stage_h::table_objects::spawned_object_behaviour_body());
BODY(stage_h, func_80118378, stage_h::table_objects::spawn_for());
BODY(stage_h, func_80118534, stage_h::table_objects::spawn_object_body());
