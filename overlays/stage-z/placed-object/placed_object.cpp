// An object that another object spawns, and that its set-up gives fixed extents, byte +0x2A and a fixed position
// when its byte +0x03 is 0.
#include "game/compare_tree.h"
#include "game/game.h"

namespace {

struct PlacedObject : Actor {
    FIELD(u16, half_60, 0x60)  // the value of +0x03 before the set-up wrote 2
};

constexpr Routine placed_object_behaviour{0x801297EC};
constexpr u8 kind_byte_after_set_up = 2;
constexpr u8 placement_zone = 4;
constexpr s32 place_x = 0x35200000, place_y = s32(0xCEC80000), place_z = 0x35E80000;  // 13600, -12600, 13800

void place(Ptr<PlacedObject> object) {
    set_extents(object, 140, 280, 500, 1000);
    object->zone() = placement_zone;
    object->fine_x() = place_x;
    object->fine_y() = place_y;
    object->fine_z() = place_z;
}

/// (parent, value of byte +0x03): answers the new object, or 0 when resident_actor_alloc gives none. Stage E's copy
/// gives its own object's behaviour routine.
Answer spawn_placed_object(Routine behaviour) {
    constexpr Frame frame{32, 16, s1, s0, ra};
    constexpr Ref<Actor> parent{s1};
    constexpr Var<u8> kind_byte{s0};
    constexpr Ref<PlacedObject> child{v0};

    ROUTINE(0x80129924, 11) {
        frame.open();
        parent = a0;
        kind_byte = a1;
        CALL(resident_actor_alloc(0, 1, 4, 31), 0x80129950, 2);
        if (child) {
            BLOCK(0x80129958, 11);
            const u8 byte_28 = child->byte_28();
            child->behaviour() = behaviour;
            child->kind_byte_03() = kind_byte;
            child->half_58() = 0;
            child->heading() = 0;
            child->half_54() = 0;
            child->parent() = parent;
            child->byte_28() = byte_28 | 0x80;
            goto done;
        }
        JOIN(0x80129984, 1);
        child = nullptr;
    done:
        BLOCK(0x80129988, 5);
        return frame.ret(child);
    }
}

Answer placed_object_behaviour_body() {
    constexpr Frame frame{24, 16, ra};
    constexpr Ref<PlacedObject> self{a0};
    constexpr Int main_state{v1}, kind_byte{v0};

    ROUTINE(0x801297EC, 6) {
        frame.open();
        main_state = self->main_state();
        a1 = 1;  // every call finds it there
        if (main_state == Life::running) {
            BLOCK(0x801298B8, 2);
            CALL(resident_8007778C(self), 0x801298C0, 2);
            goto exit;
        }
        RUN(0x80129804, 0x80129828, section::pass_merged_tree_of_four(main_state));
        SELECT(main_state)
        WHEN(Life::set_up) {
            BLOCK(0x80129830, 11);
            kind_byte = self->kind_byte_03();
            self->byte_08() = 0;
            self->byte_09() = 0;
            self->kind_active_byte() = 1;
            self->byte_0B() = 0;
            self->byte_5E() = 0;
            self->flag_29() = 0;
            self->main_state() = main_state + 1;
            if (kind_byte == 0) {
                BLOCK(0x8012985C, 16);
                place(self);
            }
            JOIN(0x8012989C, 5);
            kind_byte = self->kind_byte_03();
            self->kind_byte_03() = kind_byte_after_set_up;
            self->half_60() = kind_byte;  // in the call's delay slot
            CALL(resident_800517F8(self), 0x801298B0, 2);
        }
        WHEN(Life::state_2, Life::state_3) {
            BLOCK(0x801298C8, 2);
            CALL(resident_8007A624(self), 0x801298D0);
        }
    exit:
        BLOCK(0x801298D0, 4);
        return frame.ret();
    }
}

/// The placement alone. Answers the last word that it wrote.
Answer place_object() {
    constexpr Ref<PlacedObject> self{a0};

    ROUTINE(0x801298E0, 17) {
        place(self);
        return ret(place_z);
    }
}

/// Stage E's twin, its callers' companion spawner, whose records take the behaviour at 0x8012B464 of that stage.
Answer spawn_companion() { return spawn_placed_object({0x8012B464}); }

}  // namespace

BODY(stage_z, func_80129924, spawn_placed_object(placed_object_behaviour));
BODY(stage_e, func_8012B654, spawn_companion());
BODY(stage_z, func_801297EC, placed_object_behaviour_body());
BODY(stage_z, func_801298E0, place_object());
