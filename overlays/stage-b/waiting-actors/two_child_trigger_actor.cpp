// The two-child trigger actor: it spawns two children at fixed offsets from itself, then waits for a two-stage
// trigger, which the progress flags remember.
#include "game/compare_tree.h"
#include "game/stage-b/assets.h"
#include "game/stage-b/routines.h"

namespace {

using namespace stage_b_assets;

// Sets up an actor with two children, then advances a trigger step from 0 to 2 as two conditions
// are met in turn. set_up() places the children and reads the remembered bit, starting at
// triggered if it is already set. run() tests one condition per pass, and passing the second one
// sets that bit. From then on the active state makes just its one resident call per pass.
enum TriggerStep { step_0, step_1, triggered };

constexpr int trigger_bit = 0x08;  // in progress_800BF9B4
constexpr int argument_7 = 7, child_count = 2, child_type = 6;
// The mask keeps bits 8 to 23, so the value to match is 0x000B1800: 11 in bits 16 to 23 and 24 in
// bits 8 to 15. The lowest and highest bytes of the state word are ignored.
constexpr u32 state_pair_mask = 0x00FFFF00, trigger_state_pair = 11 << 16 | 24 << 8;

constexpr Array<ShortTriple> child_offsets{0x80141448};

constexpr Ref<TableSetUpActor> self{s1};

void store_set_up_values() {
    self->byte_0B() = set_up_17;
    self->halves_7A()->x() = 7168;
    self->halves_7A()->y() = 7168;
    self->halves_7A()->z() = 7168;
    self->byte_08() = -32;
    self->size_value_80() = 256;
    self->size_value_82() = 512;
    self->size_value_84() = 64;
    self->byte_0D() = 1;
    clear_set_up_fields(self);
    self->kind_active_byte() = ActorFlag::bit_0x01;
    self->size_value_86() = 128;
}

void place_child(Ptr<Actor> child, Ptr<ShortTriple> offset) {
    child->variant() = child_type;
    child->behaviour() = nine_kind_behaviour;
    // The position is worked out once from the parent's place at set-up; run() does not move the
    // children along with the parent.
    child->x() = self->x() + offset->x();
    child->y() = self->y() + offset->y();
    child->z() = self->z() + offset->z();
}

Answer set_up() {
    constexpr Cursor<ShortTriple> offset{s0};
    constexpr Int child_counter{s2};
    constexpr Ref<Actor> child{v0};

    SECTION(0x801212D0) {
        BLOCK(0x801212D0, 9);
        self->main_state() = Life::running;
        CALL(call_80077B38_with_table(self, argument_7), 0x801212F4, 25);
        store_set_up_values();
        offset = child_offsets, child_counter = 0, s4 = nine_kind_behaviour;
        do {
            JOIN(0x80121358, 5);
            CALL(resident_actor_alloc(self, 0, 3, 16), 0x8012136C, 3);
            // When no record is available this child is left out, but the offset and the counter
            // still advance, so the second child gets its own offset and the loop still ends after
            // two rounds.
            if (child) {
                BLOCK(0x80121378, 17);
                place_child(child, offset);
            }
            JOIN(0x801213BC, 4);
            ++offset;
        } while (++child_counter < child_count);
        BLOCK(0x801213CC, 6);
        // Tested after the children are made, so they appear even when the trigger has already
        // gone off.
        if (progress_800BF9B4 & trigger_bit) {
            BLOCK(0x801213E4, 2);
            self->trigger_step() = triggered;
        }
        return done();
    }
}

Answer run() {
    constexpr Int trigger_step{v1}, answered_80022F04{v0}, answered_8004A2A0{v0};

    SECTION(0x801213EC) {
        BLOCK(0x801213EC, 2);
        CALL(resident_8007778C(self), 0x801213F4, 4);
        trigger_step = self->trigger_step();
        PASS(0x80121404, 2, trigger_step != step_0);
        PASS(0x8012140C, 2, trigger_step > step_1);
        SELECT(trigger_step)
        WHEN(step_0) {
            BLOCK(0x80121414, 9);
            // The state pair and the answer of resident_80022F04 must both hold in the same pass;
            // otherwise the step stays at 0.
            if ((main_actor->state_word() & state_pair_mask) != trigger_state_pair) return done();
            BLOCK(0x80121438, 3);
            CALL(resident_80022F04(main_actor, self), 0x80121444, 2);
            if (!answered_80022F04) return done();
            BLOCK(0x8012144C, 2);
        }
        WHEN(step_1) {
            BLOCK(0x80121454, 2);
            CALL(resident_8004A2A0(self), 0x8012145C, 2);
            if (!answered_8004A2A0) return done();
            BLOCK(0x80121464, 5);
            // The OR keeps the other bits, among them 0x04, which the driven-record actor uses in
            // this same byte.
            progress_800BF9B4 |= trigger_bit;
        }
        else return done();
        JOIN(0x80121478, 5);
        // Reached only when the current step's condition has held. The step goes up by one per
        // pass, so the trigger takes at least two passes.
        ++self->trigger_step();
        return done();
    }
}

Answer two_child_trigger_actor() {
    constexpr Frame frame{40, 16, s0, s1, s2, s3, s4, ra};
    constexpr Int main_state{s0};

    ROUTINE(0x8012126C, 12) {
        frame.open();
        self = a0, s3 = 1;
        // Read once before the choice, so run() first runs on the call after set-up.
        main_state = self->main_state();
        RUN(0x8012129C, 0x801212C8, section::pass_tree_of_four(main_state));
        SELECT(main_state)
        WHEN(Life::set_up) RUN(0x801212D0, 0x801213E4, set_up());
        WHEN(Life::running) RUN(0x801213EC, 0x80121478, run());
        WHEN(Life::ending) {
            BLOCK(0x8012148C, 2);
            CALL(resident_8007A624(self), 0x80121494);
        }
        BLOCK(0x80121494, 8);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_b, func_8012126C, two_child_trigger_actor());
