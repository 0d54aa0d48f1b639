// A solid object: the main actor lands on it, meets it at its own level, is pushed out sideways, or is placed
// above or below it.
#include "game/game.h"
#include "overlays/stage-a/contacts/steps.h"

namespace {

using namespace stage_a_contacts;

// Resolves a contact in stages, from the overlap test through a shallow landing, a level contact
// and a side push to placement by height. touch_solid_object makes the choice and returns the
// Result; level_contact and push_aside work on the records and overlap it has left in the
// file-scope registers. A level contact can also switch the main actor's state and mark the solid,
// and that mark keeps later level contacts from switching it again while it is nonzero.
struct SolidObject : Actor {
    // Zero lets a level contact switch the state; level_contact then stores the side as 2 or 3.
    FIELD(u8, engagement_mark, 0x29)
    FIELD(u8, byte_46, 0x46)  // set to 2 together with object_gate_byte
};

enum EngagementMark { lesser_x = 2, greater_x = 3 };
// -1 stands both for no contact and for a placement refused by bit 0 of byte_145.
enum Result { result_minus_1 = -1, side_push_out = 1, other_contact = 2 };
constexpr int landing_depth = 26, deep_overlap_depth = 50;
// The side-dependent threshold of a level contact.
constexpr int level_threshold_greater_x = 80, level_threshold_lesser_x = 160;
constexpr int main_state_4 = 4, state_33 = 33, change_state_4 = 4;

constexpr Ref<MainActor> main_actor_record{s1};
constexpr Ref<SolidObject> solid{s2};
constexpr Overlap overlap{.dx = s0, .dz = s7, .distance = s6, .gap = s4, .span = s3, .offset = s5};

// Equal x values count as the lesser-x side.
bool is_at_greater_x() { return solid->x() < main_actor_record->x(); }

/// Passes when the level contact has switched the main actor into state 4/33.
Answer level_contact() {
    // Both live in v0, so the distance must be used up before the side is written.
    constexpr Int side{v0}, raised_distance{v0};

    SECTION(0x8010BBA8) {
        BLOCK(0x8010BBA8, 4);
        raised_distance = overlap.distance << 16;
        // A negative half_4A is cleared before the tests below, so this holds even when the
        // contact does not pass.
        if (main_actor_record->half_4A() < 0) {
            BLOCK(0x8010BBB8, 1);
            main_actor_record->half_4A() = 0;
        }
        JOIN(0x8010BBBC, 8);
        // Shifting up and back by 16 sign-extends the low half of the distance. With a reach sum
        // of 120, a distance of 70 leaves 50 and stops here; 69 leaves 51 and goes on.
        IF (reach_sum(main_actor_record, solid) - (s32(raised_distance) >> 16) <= deep_overlap_depth,
            OR(0x8010BBDC, 4, solid->engagement_mark()))
            return done(false);
        BLOCK(0x8010BBEC, 6);
        main_actor_record->y() = solid->y() - main_actor_record->vertical_offset();
        CALL(resident_80022C78(main_actor_record), 0x8010BC04, 4);
        v1 = scratchpad;  // the gate is read from it, on either way out of the test
        // The actor has already been set to the solid's height by now, so a false answer here
        // still leaves it moved.
        if (main_actor_record->half_16E() == 0) {
            BLOCK(0x8010BC14, 2);
            return done(false);
        }
        BLOCK(0x8010BC1C, 4);
        v0 = object_gate_2;  // given to the gate, and the calls find it and the scratchpad's base
        // A gate that is already taken is left as it is, and byte_46 with it, but the state switch
        // below goes ahead regardless.
        if (!object_gate_byte) {
            BLOCK(0x8010BC2C, 2);
            object_gate_byte = v0;
            solid->byte_46() = v0;
        }
        JOIN(0x8010BC34, 2);
        CALL(resident_80053D90(main_actor_record), 0x8010BC3C, 11);
        main_actor_record->main_state() = main_state_4;
        main_actor_record->byte_146() = 0;
        enter_state(main_actor_record, state_33);
        CALL(resident_object_change_state(main_actor_record, change_state_4, 3), 0x8010BC68, 6);
        side = is_at_greater_x() ? greater_x : lesser_x;
        PASS(0x8010BC80, 1, side == lesser_x);
        JOIN(0x8010BC84, 2);
        solid->engagement_mark() = side;
        return done(true);
    }
}

Answer push_aside(Int pv) {
    constexpr Int shallow{v0};

    SECTION(0x8010BCC0) {
        BLOCK(0x8010BCC0, 5);
        shallow = pv < flag_60_overlap;
        if (!has_flag_0x04(main_actor_record)) {
            BLOCK(0x8010BCD4, 4);
            RUN(0x8010BCE4, 0x8010BD08, push_out(main_actor_record, solid, 15));
            // Worked out again because shallow sits in v0, which the push's calls use for their
            // results.
            shallow = pv < flag_60_overlap;
        }
        JOIN(0x8010BD44, 2);
        if (!shallow) {
            BLOCK(0x8010BD4C, 3);
            main_actor_record->flag_60() = true;
        }
        JOIN(0x8010BD58, 4);
        v0 = scratchpad;  // the contact angle is read from it
        CALL(measure_turn_of(main_actor_record), 0x8010BD68, 4);
        store_turn_direction(main_actor_record->turn_code(), v0);
        return done();
    }
}

Answer touch_solid_object() {
    constexpr Frame frame{56, 16, s1, s2, ra, s7, s6, s5, s4, s3, s0};
    // level_threshold takes s0 from overlap.dx and pv takes s3 from overlap.span, so neither
    // overlap value can be read after its successor is written.
    constexpr Int level_threshold{s0}, pv{s3}, result{v0};
    // What some blocks take over from the one before, where a resume there finds them.
    constexpr Int raised_band_sum{v0}, held_gap{a0}, new_y{v0};
    constexpr Ref<MainActor> main_actor_in_a0{a0};
    constexpr Int landing_offset{a1};

    STORES(0x8010BA00, 0x8010BA08, 0x8010BA10, 0x8010BA14, 0x8010BA18, 0x8010BA1C, 0x8010BA20, 0x8010BA24, 0x8010BA28,
           0x8010BB24, 0x8010BBB8, 0x8010BC00, 0x8010BC2C, 0x8010BC30, 0x8010BC4C, 0x8010BC54, 0x8010BC58, 0x8010BC5C,
           0x8010BC64, 0x8010BC88, 0x8010BD28, 0x8010BD3C, 0x8010BD50, 0x8010BD74, 0x8010BDA8);
    ROUTINE(0x8010B9FC, 32) {
        frame.open();
        main_actor_record = a0, solid = a1;
        RUN(0x8010BA7C, 0x8010BA9C,
            test_overlap(main_actor_record, solid, solid, overlap, HeightOperands::held, Squares::kept));
        result = result_minus_1;
        if (verdict() == Separation::out_of_reach) goto finish;
        if (verdict() == Separation::in_height) goto return_none;
        RUN(0x8010BADC, 0x8010BB20, measure_contact(main_actor_record, solid, overlap, 6, HeightOperands::held));
        raised_band_sum = overlap.span << 16;
        // The shift pair sign-extends the span. Only a shallow overlap with a negative offset
        // lands directly; a deeper one goes through the level and sideways tests.
        IF (overlap.offset_is_negative(),
            AND(0x8010BB38, 7, height_overlap(s32(raised_band_sum) >> 16, overlap.gap) < landing_depth)) {
            BLOCK(0x8010BB54, 5);
            landing_offset = s16(overlap.offset);
            main_actor_in_a0 = main_actor_record;
            if (byte_145_bit_0(main_actor_record)) goto return_none;
            BLOCK(0x8010BB68, 3);
            new_y = solid->y() + s16(landing_offset);
            goto place;
        }

        BLOCK(0x8010BB74, 6);
        // The threshold depends on the side: a gap of 100 is a level contact at lesser x, where
        // the limit is 160, but not at greater x, where it is 80.
        level_threshold = is_at_greater_x() ? level_threshold_greater_x : level_threshold_lesser_x;
        PASS(0x8010BB8C, 1, level_threshold == level_threshold_lesser_x);
        JOIN(0x8010BB90, 6);
        held_gap = s16(overlap.gap);
        if (held_gap < level_threshold) {
            RUN(0x8010BBA8, 0x8010BC84, level_contact());
            // Both outcomes answer 2; passing only means that the state was switched.
            if (passed()) goto placed;
            result = other_contact;
            goto finish;
        }

        BLOCK(0x8010BC8C, 13);
        // Span 200 and gap 170 give pv 30: a sideways overlap of 10 pushes the actor out, while 30
        // or more places it by height. The span has to be read before pv overwrites it.
        pv = s16(overlap.span) - held_gap;
        if (overlap.sideways(main_actor_record, solid) < pv) {
            RUN(0x8010BCC0, 0x8010BD68, push_aside(pv));
            result = side_push_out;
            goto finish;
        }
        BLOCK(0x8010BD78, 5);
        result = result_minus_1;
        // The result is set before this test, so a refused placement leaves with -1 and the actor
        // unmoved.
        if (byte_145_bit_0(main_actor_record)) goto finish;
        BLOCK(0x8010BD8C, 5);
        new_y = solid->y() + s16(overlap.offset);
        main_actor_in_a0 = main_actor_record;
    place:
        // Both placement paths meet here and must arrive with new_y in v0 and the actor in a0.
        JOIN(0x8010BDA0, 3);
        place_at_height(main_actor_in_a0, new_y);
        CALL(resident_80022C78(main_actor_in_a0), 0x8010BDAC);
    placed:
        BLOCK(0x8010BDAC, 2);
        result = other_contact;
        goto finish;

    return_none:
        BLOCK(0x8010BDB4, 1);
        result = result_minus_1;
    finish:
        JOIN(0x8010BDB8, 11);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_a, func_8010B9FC, touch_solid_object());
