// A low block that only stands there, and the test of visibility that it shares with its neighbours.
#include "game/compare_tree.h"
#include "game/stage-b/assets.h"
#include "game/stage_objects.h"

namespace {

using namespace stage_objects;

constexpr int block_model = 7, block_draw_type = 15, sunk_depth = 40;

constexpr Ref<Actor> self{s0};

// From the far end of the area, and looking one way, these objects are always seen.
bool main_actor_is_at_far_end() { return ref_position->z() > 12300; }
bool view_faces_objects() { return view_heading < quarter_turn; }

// Neighbours reach this test through its own address. No call comes before the choice, so the
// object is still in a0 for whichever call follows, and the frame needs to save only ra.
Answer test_visibility_by_zone_choice() {
    constexpr Frame frame{24, 16, ra};
    constexpr Ref<Actor> object{a0};

    ROUTINE(0x80121C70, 6) {
        frame.open();
        // The heading is tested only at the far end. A z of exactly 12300 does not count as far.
        IF (main_actor_is_at_far_end(), AND(0x80121C88, 6, view_faces_objects())) {
            BLOCK(0x80121CA0, 2);
            CALL(resident_8007703C(object), 0x80121CA8, 2);
        } else {
            BLOCK(0x80121CB0, 2);
            CALL(test_visibility(object), 0x80121CB8);
        }
        BLOCK(0x80121CB8, 4);
        return frame.ret();
    }
}

Answer set_up() {
    constexpr Int no_part_free{v0};

    SECTION(0x80121B74) {
        BLOCK(0x80121B74, 3);
        CALL(resident_80051B70(self, stage_b_assets::models_12, block_model), 0x80121B80, 2);
        // The main state does not advance here, so the next call tries again.
        if (no_part_free) return done();
        BLOCK(0x80121B88, 21);
        self->flags_0B() = block_draw_type;
        self->reach() = 150;
        self->half_82() = 300;
        self->height() = 120;
        self->vertical_offset() = 120;
        self->flags() = ActorFlag::active;
        self->contact() = 0;
        self->zone() = 0;
        ++self->main_state();
        // The height and the vertical offset are set before foot_depth is taken from the actor.
        // The block is sunk by 40 only after this call, which therefore works with the y it was
        // placed at.
        CALL(resident_80041194(self, stage_objects::foot_depth(self), 0, 0), 0x80121BDC, 5);
        self->y() += sunk_depth;
        return done();
    }
}

Answer show() {
    SECTION(0x80121BF0) {
        // This is the same choice as in the shared test, written out in place with its own
        // addresses. A change to the condition must be made in both to keep the block in line with
        // its neighbours.
        IF (AT(0x80121BF0, 6, main_actor_is_at_far_end()), AND(0x80121C08, 5, view_faces_objects())) {
            BLOCK(0x80121C1C, 2);
            CALL(resident_8007703C(self), 0x80121C24, 2);
        } else {
            BLOCK(0x80121C2C, 2);
            CALL(test_visibility(self), 0x80121C34);
        }
        BLOCK(0x80121C34, 4);
        // The flag is read after whichever of the two calls was made, and drawing depends on it.
        if (self->visible()) {
            BLOCK(0x80121C44, 2);
            CALL(resident_800517F8(self), 0x80121C4C, 2);
        }
        return done();
    }
}

Answer low_block() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Int life{v1};

    ROUTINE(0x80121B1C, 9) {
        frame.open();
        self = a0, s1 = 1;
        life = self->main_state();
        RUN(0x80121B40, 0x80121B6C, section::pass_tree_of_four(life));
        // A main state without a case here leaves the block untouched for that call.
        SELECT(life)
        WHEN(Life::set_up) RUN(0x80121B74, 0x80121BDC, set_up());
        WHEN(Life::running) RUN(0x80121BF0, 0x80121C4C, show());
        WHEN(Life::released) {
            BLOCK(0x80121C54, 2);
            CALL(release_actor(self), 0x80121C5C);
        }
        BLOCK(0x80121C5C, 5);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_b, func_80121B1C, low_block());
BODY(stage_b, func_80121C70, test_visibility_by_zone_choice());
