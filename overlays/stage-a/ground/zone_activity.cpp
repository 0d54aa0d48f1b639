// Whether the objects of a zone can be seen from where the player is. Those that cannot skip the visibility test.
#include "game/game.h"
#include "game/maths.h"

namespace {

/// The stretches of the area that have rules; area_section tells them apart.
enum Stretch { lowland = 0, highland = 2 };

// Sections below 9 are lowland and 16 to 20 are highland. Sections 9 to 15, and those from 21 up,
// have no rules, so every zone counts as active there.
constexpr int first_middle_section = 9, first_highland_section = 16, highland_sections_end = 21;
constexpr int border_zone = 7, first_far_zone = 11, border_first_x = 7500, border_last_x = 11000;
constexpr int first_highland_zone = 20, highland_zone_count = 16;
constexpr Table<u32> highland_rules{0x8010A080};
constexpr Routine zone_test{0x8012DFDC};

/// Takes a zone. Its pieces are bodies of their own, which hand each other v0, v1 and a0.
Answer is_zone_active() {
    // The two names here share a0, and those on the next two lines share v0 and v1. Writing one
    // destroys the others in its register, so the order of the reads below matters.
    constexpr Int argument{a0}, border{a0};
    constexpr Int stretch{v0}, zone{v0}, is_near{v0}, shown{v0}, hidden{v0}, answer{v0};
    constexpr Int section{v1}, player_x{v1}, player_zone{v1}, rule{v1};

    ROUTINE(0x8012DFDC, 6) {
        section = area_section;
        stretch = lowland;
        if (section >= first_middle_section) {
            BLOCK(0x8012DFF4, 3);
            PASS(0x8012E000, 2, section >= first_highland_section);
            if (section < first_highland_section || section >= highland_sections_end) {
                BLOCK(0x8012E008, 2);
                return ret(true);
            }
            stretch = highland;
        }
        BLOCK(0x8012E010, 2);
        if (stretch != lowland) {
            BLOCK(0x8012E018, 2);
            if (stretch == lowland) {  // only for a run that starts at this block
                BLOCK(0x8012E020, 2);
                return ret(true);
            }
            zone = u8(argument);
            goto in_highland;
        }

        BLOCK(0x8012E028, 4);
        zone = u8(argument);
        // This overwrites the argument in a0, so the zone has to be taken from it first.
        border = border_zone;
        if (zone == border) {
            BLOCK(0x8012E038, 6);
            player_x = ref_position->x();
            // The upper bound is worked out first but acted on last. A player x of 7500 or 11000
            // is inside; 7499 leaves through inactive, and 11001 leaves shown at 0.
            shown = player_x <= border_last_x;
            if (player_x < border_first_x) goto inactive;
            goto active_if_shown;
        }
        is_near = zone < first_far_zone;
        BLOCK(0x8012E060, 2);
        if (is_near) {
            BLOCK(0x8012E068, 3);
            // A near zone is active while the player is in a zone below 11, the border zone
            // included: 7 and 10 pass, 11 does not.
            shown = scratch_code_byte < first_far_zone;
            goto active_if_shown;
        }
        BLOCK(0x8012E074, 5);
        player_zone = scratch_code_byte;
        // Set ahead of the test because finish returns v0 as it stands. A far zone is active with
        // the player in zone 7 or 11, but not in zone 10.
        answer = true;
        IF (player_zone >= first_far_zone, OR(0x8012E088, 2, player_zone == border)) goto finish;
        BLOCK(0x8012E090, 2);
        goto inactive;

    in_highland:
        BLOCK(0x8012E098, 4);
        // Zones 20 to 35 become table indexes 0 to 15. Zone 36 gives 16, which has no entry, and
        // is active without a lookup.
        rule = zone - first_highland_zone;
        if (word(rule) >= highland_zone_count) goto active;
        BLOCK(0x8012E0A8, 7);
        JUMP(highland_rules[rule], v0)
        CASE(0x8012E0C4, 4) {
            // This rule is phrased the other way round and inverted below: x 12999 hides the zone,
            // 13000 shows it.
            hidden = ref_position->x() < 13000;
        active_unless_hidden:
            JOIN(0x8012E0D4, 2);
            if ((answer = !hidden)) goto finish;
            BLOCK(0x8012E0DC, 2);
            goto inactive;
        }
        CASE(0x8012E0E4, 4) shown = ref_position->y() <= -7200;
        CASE(0x8012E0F4, 4) {
            hidden = scratch_code_byte < 26;
            goto active_unless_hidden;
        }
        CASE(0x8012E104, 4) shown = ref_position->y() <= -6400;
        CASE(0x8012E114, 7) {
            player_zone = scratch_code_byte;
            answer = true;
            IF (is_between(player_zone, 28, 29), OR(0x8012E130, 3, player_zone == 35)) goto finish;
            BLOCK(0x8012E13C, 2);
            goto inactive;
        }
        CASE(0x8012E144, 6) {
            // Player zone 27 returns this false, while 28 goes on to active, which replaces it.
            answer = false;
            if (scratch_code_byte < 28) goto finish;
            goto active;
        }
        ALSO(0x8012E15C);
        END_JUMP

    active_if_shown:
        BLOCK(0x8012E050, 2);
        if ((answer = shown != 0)) goto finish;
    inactive:
        BLOCK(0x8012E058, 2);
        return ret(false);
    active:
        BLOCK(0x8012E15C, 1);
        answer = true;
    finish:
        JOIN(0x8012E160, 2);
        return ret();
    }
}

/// Nonzero: the actor's zone is active and the actor in view.
Answer test_visibility_by_zone() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<Actor> actor{s0};
    constexpr Int active{v0};

    ROUTINE(0x8012E168, 7) {
        frame.open();
        actor = a0;
        // A zero answer stays in v0 and becomes this routine's own result. The actor is kept in s0
        // because it is needed again after this call.
        CALL(zone_test(actor->zone()), 0x8012E184, 2);
        if (active) {
            BLOCK(0x8012E18C, 2);
            CALL(test_visibility(actor), 0x8012E194);
        }
        BLOCK(0x8012E194, 4);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_a, func_8012DFDC, is_zone_active());
BODY(stage_a, func_8012E168, test_visibility_by_zone());
