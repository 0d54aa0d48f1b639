// A child actor that rides on its parent's part 0 at one of five fixed offsets and pulses: three factors swing with a
// sine whose phase depends on the variant. When the parent reaches main state 3, it leaves a new record at its place.
#include "game/compare_tree.h"
#include "game/stage-b/routines.h"
#include "overlays/stage-b/spawned-actors/child_actor.h"

namespace {

using namespace stage_b_assets;
using namespace stage_b_child_actors;

// Runs a child actor from one behaviour routine that dispatches on its main state: a set-up run,
// then running runs through ride_part0, then an end state that calls resident_8007A624. ride_part0
// settles the offset through choose_offset, has it turned with the part into turned_offset, stores
// the position and only then lets pulse work on the factors. The sections share the child in s2
// and hand the sub-state over in v1, so pulse depends on ride_part0 having loaded it first.
struct PulsingPart : TableSetUpActor {
    FIELD(u8, byte_18, 0x18)
    FIELD(u8, byte_19, 0x19)
    FIELD(u8, byte_1A, 0x1A)
    FIELD(s16, phase, 0x50)
};

enum SubState { setting_phase, pulsing };
// With half_turn at 2048 a full turn is 4096, so a step of 64 gives one pulse in 64 pulsing runs,
// and neighbouring variants lie 768 / 64 = 12 runs apart.
constexpr int offset_count = 5, value_6 = 6, set_up_byte_value = 64, phase_spacing = 768, phase_step = 64;

constexpr Table<u32> offset_table{0x80109E4C};
constexpr Routine pulsing_part_behaviour{0x8011BB48};

constexpr Ref<PulsingPart> child{s2};

void set_offset(s32 x, s32 y, s32 z) {
    offset_from_part->x() = x;
    offset_from_part->y() = y;
    offset_from_part->z() = z;
}

/// A variant without an offset of its own leaves the offset as it was.
Answer choose_offset() {
    constexpr Int variant{v1}, y{v0};

    SECTION(0x8011BC58) {
        BLOCK(0x8011BC58, 5);
        variant = child->variant();
        // Must come before the jump: the table is indexed with the variant unchecked, and 5 or
        // more would read beyond the five offsets.
        if (variant >= offset_count) return done();
        BLOCK(0x8011BC6C, 7);
        JUMP(offset_table[variant])
        CASE(0x8011BC88, 7) set_offset(0, 0, -120);
        CASE(0x8011BCA4, 5) {
            offset_from_part->x() = 0;
            y = 140;
            // This case and the next differ in y alone and share the two stores below, giving (0,
            // 140, -40) here and (0, -140, -40) there.
            goto y_and_z;
        }
        CASE(0x8011BCB8, 4) {
            offset_from_part->x() = 0;
            y = -140;
        y_and_z:
            JOIN(0x8011BCC8, 4);
            offset_from_part->y() = y;
            offset_from_part->z() = -40;
        }
        CASE(0x8011BCD8, 8) set_offset(-80, 40, 0);
        CASE(0x8011BCF8, 8) set_offset(100, -40, 80);
        END_JUMP_WITH_WORD
        return done();
    }
}

// v1 also holds the main state and choose_offset's variant, so this is the sub-state only after
// ride_part0's late read.
constexpr Int sub_state{v1};

/// A coordinate of the part plus the offset turned with it, the part's read first.
template <class Place, class Offset>
s32 on_part0(Place place, Offset offset) {
    const s32 first = place;
    return first + s32(offset);
}

/// The caller has read the sub-state into `sub_state`.
Answer pulse() {
    constexpr Int sine{v0}, factor{v0};

    SECTION(0x8011BD74) {
        PASS(0x8011BD74, 3, sub_state != setting_phase);
        PASS(0x8011BD80, 2, sub_state > pulsing);
        SELECT(sub_state)
        WHEN(setting_phase) {
            BLOCK(0x8011BD88, 8);
            child->sub_state() = pulsing;
            // Variant 2 starts at 1536. This run leaves the factors alone; the next one adds 64
            // first and takes the sine of 1600.
            child->phase() = child->variant() * phase_spacing;
        }
        WHEN(pulsing) {
            BLOCK(0x8011BDA8, 6);
            CALL(resident_sin(child->phase() = (child->phase() + phase_step) & angle_mask), 0x8011BDC0, 6);
            // Sine and factor are both v0, so the sine is gone after this line. A sine of 0 gives
            // exactly fixed_one, and the swing is a quarter of the sine's either way.
            factor = fixed_one + (sine >> 2);
            child->factors_7A()->x() = factor;
            child->factors_7A()->z() = factor;
            child->factors_7A()->y() = factor;
        }
        return done();
    }
}

Answer ride_part0() {
    constexpr Ref<Actor> parent{a0};
    constexpr Ref<Part> part0{s3};

    SECTION(0x8011BC10) {
        BLOCK(0x8011BC10, 6);
        parent = child->parent();
        if (parent->main_state() == Life::state_3) {
            BLOCK(0x8011BC28, 4);
            // makes a new record at the position
            CALL(spawn_item_actor(child->position(), 0, child->variant()), 0x8011BC38, 2);
            // The main state was already read for this run, so the end case is taken on the next
            // one.
            child->main_state() = Life::end_state;
            return done();
        }
        BLOCK(0x8011BC40, 6);
        part0 = parent->part(0);
        // Copies the parent's byte and stops when it is 0: position, phase and factors then stand
        // still until the parent's byte is nonzero again.
        if (!(child->byte_01() = parent->byte_01())) return done();
        RUN(0x8011BC58, 0x8011BCF8, choose_offset());
        JOIN(0x8011BD18, 7);
        CALL(turn_with_part(part0, offset_from_part, turned_offset), 0x8011BD34, 16);
        child->x() = on_part0(part0->x(), turned_offset->x());
        child->y() = on_part0(part0->y(), turned_offset->y());
        sub_state = child->sub_state();  // read between the stores of y and z
        child->z() = on_part0(part0->z(), turned_offset->z());
        RUN(0x8011BD74, 0x8011BDC0, pulse());
        return done();
    }
}

Answer pulsing_part_behaviour_body() {
    constexpr Frame frame{40, 16, s2, ra, s3, s1, s0};
    constexpr Int main_state{v1};

    ROUTINE(0x8011BB48, 11) {
        frame.open();
        child = a0;
        main_state = child->main_state();
        RUN(0x8011BB74, 0x8011BBA0, section::pass_tree_of_four(main_state));
        SELECT(main_state)
        WHEN(Life::set_up) {
            BLOCK(0x8011BBA8, 16);
            child->byte_0B() = set_up_17;
            child->byte_0D() = 3;
            child->byte_1A() = set_up_byte_value;
            child->byte_19() = set_up_byte_value;
            child->byte_18() = set_up_byte_value;
            child->main_state() = Life::running;
            CALL(call_80077B38_with_table(child, value_6), 0x8011BBE8, 10);
            child->byte_08() = -32;
            clear_set_up_fields(child);
            // Puts the factors at the middle of the pulse, because the run that sets the phase
            // does not store them.
            set_factors_7A(child, fixed_one);
        }
        WHEN(Life::running) RUN(0x8011BC10, 0x8011BDC0, ride_part0());
        WHEN(Life::end_state) {
            BLOCK(0x8011BDD8, 2);
            CALL(resident_8007A624(child), 0x8011BDE0);
        }
        BLOCK(0x8011BDE0, 7);
        return frame.ret();
    }
}

Answer spawn_pulsing_part() { return spawn_child_with(pulsing_part_behaviour); }

}  // namespace

BODY(stage_b, func_8011BB48, pulsing_part_behaviour_body());
BODY(stage_b, func_8011BF00, spawn_pulsing_part());
