// The attached object's spawner, which lets a kind exist only while the progress flags and gates allow it, and its
// life: set up, follow the parent, and be handed over.
#include "game/compare_tree.h"
#include "game/stage-z/routines.h"
#include "overlays/stage-z/attached/attached.h"

namespace stage_z::attached {
namespace {

// Lets an attached object come into being only when the gate for its kind allows it, then runs its
// life on the parent. The spawner leaves its record at 0 on a refusal; otherwise it fills in a new
// record that points at the parent and at the behaviour below. That behaviour switches on the
// lifecycle byte: it sets the object up, follows the parent's place and angle, or passes the
// object on. The kind byte links the two halves, since the bit 0x80 chosen at the gate later
// selects how the angle is followed.
constexpr int first_kind = 4, gate_count = 23;
constexpr Table<u32> gates{0x80109FF4};

/// (parent, kind): the new attached object, or 0 when the kind may not exist now.
Answer spawn_attached_object() {
    constexpr Frame frame{40, 16, s0, s1, s2, s3, ra};
    constexpr Ref<Attached> made{s0};
    constexpr Ref<Actor> parent{s2};
    constexpr Int flag{s1}, kind{s3}, idx{a1}, gate_answer{v0};

    ROUTINE(0x80133E8C, 15) {
        frame.open();
        parent = a0;
        kind = a1;
        made = 0;
        flag = 0;
        // Only the low 16 bits of the kind count, because the shifts up and down sign-extend the
        // index: 0x10004 gives 0, just as 4 does. An index of 23 or more leaves with made still 0,
        // the answer for a refusal.
        idx = (kind - first_kind) << 16;
        idx = s32(idx) >> 16;
        if (word(idx) >= gate_count) goto finish;
        // The second number is the block's length in four-byte instructions: 0x80133EC8 plus 8 of
        // them is 0x80133EE8, where the first case starts.
        BLOCK(0x80133EC8, 8);
        JUMP(gates[idx])
        CASE(0x80133EE8, 9) {
            // The bit tested is the kind less 4, so kind 9 would test bit 5; a set bit refuses the
            // kind.
            if ((progress_800BF9C4 >> (idx & 31)) & 1) goto store;
            BLOCK(0x80133F0C, 2);
            goto allocate_with_flag;
        }
        CASE(0x80133F14, 3) {
            CALL(hand_on_entry_id(parent->variant_byte()), 0x80133F20, 2);  // stage Z: "a spawn gate"
            if (gate_answer) goto store;
        // Shared by the first two gates, which allocate with 3 as the first argument and mark the
        // kind byte. The other gates meet at the allocate label, which passes 0 and leaves flag at
        // 0.
        allocate_with_flag:
            BLOCK(0x80133F28, 2);
            JOIN(0x80133F30, 2);
            CALL(resident_actor_alloc_alt(3, 2, 0), 0x80133F38, 3);
            made = v0;
            flag = flag_0x80;
            goto store;
        }
        CASE(0x80133F44, 3) {
            CALL(hand_on_entry_value(parent->variant_byte()), 0x80133F50, 2);  // stage Z: "a spawn gate"
            if (gate_answer) goto store;
            goto allocate;
        }
        CASE(0x80133F58, 6) {
            if (progress_800BF8AD != 1) goto store;
            BLOCK(0x80133F70, 3);
            if (progress_800BFA08 & 0x02) goto store;
            goto allocate;
        }
        CASE(0x80133F7C, 4) {
            if (progress_800BFA08 & 0x04) goto store;
            goto allocate;
        }
        CASE(0x80133F8C, 4) {
            if (progress_800BFA08 & 0x08) {
                BLOCK(0x80133F9C, 2);
                goto store;
            }
        allocate:
            BLOCK(0x80133FA4, 3);
            CALL(resident_actor_alloc_alt(0, 2, 0), 0x80133FB0, 1);
            made = v0;
        }
        END_JUMP
    store:
        JOIN(0x80133FB4, 2);
        // An allocator answer of 0 is treated like a refusal: nothing is written and 0 goes back
        // to the caller.
        if (made) {
            BLOCK(0x80133FBC, 9);
            made->class_code() = attached_class;
            // A kind that gets here is at most 26 (0x1A), so the flag cannot overlap it, and
            // kind_bits recovers it: kind 5 with the flag is stored as 0x85.
            made->kind_byte() = kind | flag;
            made->behaviour() = attached_object_behaviour;
            made->parent() = parent;
            made->variant_byte() = parent->variant_byte();
        }
    finish:
        JOIN(0x80133FE0, 8);
        return frame.ret(made);
    }
}

constexpr Ref<Attached> self{s0};
constexpr Ref<Actor> parent{s1};

/// Takes the parent's place plus the offsets, and the parent's angle or its negation.
Answer follow() {
    constexpr Int test_answer{v0};

    SECTION(0x801346E4) {
        BLOCK(0x801346E4, 16);
        self->x() = moved_half(parent->x(), self->offset_x());
        self->y() = moved_half(parent->y(), self->offset_y());
        self->z() = moved_half(parent->z(), self->offset_z());
        CALL(resident_800777FC(self), 0x80134724, 2);
        if (!test_answer) return done();
        BLOCK(0x8013472C, 5);
        if (!(self->kind_byte() & flag_0x80)) {
            BLOCK(0x80134780, 3);
            self->angle_5A() = parent->angle_58();
            return done();
        }
        BLOCK(0x80134740, 4);
        if (!self->mirror_flag()) {
            BLOCK(0x80134750, 3);
            self->angle_58() = parent->angle_58();
        } else {
            BLOCK(0x8013475C, 5);
            // The mask brings the negative result back into the angle range before it is stored.
            self->angle_58() = -parent->angle_58() & angle_mask;
        }
        JOIN(0x80134770, 2);
        CALL(resident_800517F8(self), 0x80134778, 2);
        return done();
    }
}

Answer attached_object_behaviour_body() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Int state{v1};

    ROUTINE(0x8013466C, 10) {
        frame.open();
        self = a0;
        parent = self->parent();
        state = self->lifecycle();
        if (state != Lifecycle::follow) {
            RUN(0x80134694, 0x801346C0, section::pass_tree_of_four(state));
            SELECT(state)
            WHEN(Lifecycle::set_up) {
                BLOCK(0x801346C8, 2);
                CALL(routine::set_up(self, parent), 0x801346D0, 5);
                // The state was read before the call, so a byte that goes from 0 to 1 here starts
                // the following on the next call, not in this one.
                ++self->lifecycle();
            }
            WHEN(Lifecycle::hand_over) {
                BLOCK(0x8013478C, 2);
                CALL(resident_800777FC(self), 0x80134794, 2);
                // The hand-over can replace the record's class and behaviour, so nothing here uses
                // the record after it.
                CALL(routine::hand_over(self), 0x8013479C, 2);
            }
            WHEN(Lifecycle::resident_step) {
                BLOCK(0x801347A4, 2);
                CALL(resident_8007A624(self), 0x801347AC);
            }
        } else {
            RUN(0x801346E4, 0x80134780, follow());
        }
        BLOCK(0x801347AC, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_z::attached

BODY(stage_z, func_80133E8C, attached::spawn_attached_object());
// The address has to match attached_object_behaviour, which the spawner writes into each record it
// fills in.
BODY(stage_z, func_8013466C, attached::attached_object_behaviour_body());
