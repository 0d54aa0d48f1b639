// An object that spans two points of its parent: each frame, while the parent's flag byte +1 is nonzero, it takes four
// corners, two at the parent's position and two at the point that the parent holds at +0x60, each pair 16 units apart
// in z.
#include "game/compare_tree.h"
#include "game/game.h"
#include "game/stage-z/routines.h"

namespace stage_z::span_object {
namespace {

struct SpanParent : Actor {
    FIELD(u16, second_x, 0x60)
    FIELD(u16, second_y, 0x62)
    FIELD(u16, second_z, 0x64)
};

struct Corner : Record {
    static constexpr u32 size = 6;
    FIELD(u16, x, 0)
    FIELD(u16, y, 2)
    FIELD(u16, z, 4)
};

struct Span : Actor {
    ARRAY(Corner, corner, 0x60)  // four
    FIELD(Ptr<SpanParent>, parent, 0x10)
    FIELD(u16, half_5A, 0x5A)
    FIELD(u16, half_5C, 0x5C)
    FIELD(u8, byte_47, 0x47)
};

constexpr int half_apart = 8;

/// A corner at a point of the parent moved along z: each half of the point is read for its own store, x, y and z in
/// turn.
template <class Half>
void set_corner(Ptr<Corner> corner, Cell<Half> x, Cell<Half> y, Cell<Half> z, int dz) {
    corner->x() = u16(x);
    corner->y() = u16(y);
    corner->z() = u16(z) + dz;
}

Answer run_span() {
    constexpr Frame frame{24, 16, ra};
    constexpr Ref<Span> self{a0};
    constexpr Ref<SpanParent> parent{v1};
    constexpr Int main_state{v1}, flag{v0};
    constexpr u8 byte_0B_value = 20;

    ROUTINE(0x80133878, 7) {
        frame.open();
        main_state = self->main_state();
        RUN(0x80133894, 0x801338BC, section::pass_short_tree_of_four(main_state));
        SELECT(main_state)
        WHEN(Life::set_up) {
            BLOCK(0x801338C4, 3);
            self->main_state() = Life::running;
            self->byte_0B() = byte_0B_value;
        }
        WHEN(Life::running) {
            BLOCK(0x801338D0, 6);
            parent = self->parent();
            flag = parent->flag_01();
            self->flag_01() = flag;
            if (flag) {
                BLOCK(0x801338E8, 41);
                set_corner(self->corner(0), parent->x(), parent->y(), parent->z(), -half_apart);
                set_corner(self->corner(1), parent->x(), parent->y(), parent->z(), half_apart);
                set_corner(self->corner(2), parent->second_x(), parent->second_y(), parent->second_z(), -half_apart);
                set_corner(self->corner(3), parent->second_x(), parent->second_y(), parent->second_z(), half_apart);
            }
        }
        WHEN(Life::release) {
            BLOCK(0x8013398C, 2);
            CALL(resident_8007A624(self), 0x80133994);
        }
        BLOCK(0x80133994, 4);
        return frame.ret();
    }
}

/// (parent): the new span, or 0.
Answer spawn_span_body() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<SpanParent> parent{s1};
    constexpr Ref<Span> made{s0};
    constexpr int per_class_number = 9;

    ROUTINE(0x801339A4, 10) {
        frame.open();
        parent = a0;
        CALL(resident_actor_alloc(0, 0, 3, 24), 0x801339CC, 3);
        made = v0;
        if (!made) {
            BLOCK(0x801339D8, 2);
            v0 = 0;
            goto finish;
        }
        BLOCK(0x801339E0, 12);
        made->behaviour() = Routine{0x80133878};
        made->byte_03() = 0;
        made->parent() = parent;
        made->resource() = resource_ptr_table[10];
        CALL(resident_80077B38(made, table_80140E40, per_class_number), 0x80133A10, 6);
        made->byte_0D() = 0;
        made->half_5C() = 0;
        made->half_5A() = 0;
        made->byte_47() = 0;
        made->byte_08() = 0;
        v0 = made;
    finish:
        BLOCK(0x80133A28, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_z::span_object

BODY(stage_z, func_80133878, span_object::run_span());
BODY(stage_z, func_801339A4, span_object::spawn_span_body());
