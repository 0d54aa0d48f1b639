// What the area itself does to the main actor: the area limits hold it, and outside them it may come to harm.
#include "overlays/stage-z/area/area.h"
#include "overlays/stage-z/main-actor/player.h"

namespace {

using namespace stage_z_area;
using namespace stage_z_player;

constexpr int lowest_x = 11563, highest_z = 19252;  // with the bounded entry byte
constexpr int sheltered_up_to_z = 6440;
constexpr u16 surface_triggers = 0x8000, surface_kind = 0x0F00, hazard_surface = 0x0700;
constexpr u16 protecting_status = 0x0440 | MainStatus::stops_contacts;
constexpr u8 exposed_flag = 0x08;

/// The floor's height for its feet is taken before its own.
bool above_floor(Ptr<Player> player, s32 floor_y) {
    const s32 floor = s16(floor_y) - player->height_62();
    return player->y() < floor;
}

/// Answers whether it has come down on the floor. Entry bytes other than 0 and the bounded one have no level limit.
Answer keep_in_area_limits(Ref<Player> player, Int floor_y) {
    constexpr Int entry{v1};

    SECTION(0) {
        entry = entry_byte;
        floor_y = u16(start_point_y);
        if (entry != 0) {
            BLOCK(0x00, 2);
            if (entry != bounded_entry) return done(false);
            BLOCK(0x08, 4);
            if (progress_800BF8CD != progress_done) {
                BLOCK(0x18, 5);
                if (player->x() <= lowest_x) {
                    BLOCK(0x2C, 1);
                    player->x() = lowest_x;
                }
                JOIN(0x30, 5);
                if (player->z() >= highest_z) {
                    BLOCK(0x44, 1);
                    player->z() = highest_z;
                }
            }
        }
        JOIN(0x48, 5);
        IF (is_rising(player), OR(0x5C, 8, above_floor(player, floor_y))) return done(false);
        BLOCK(0x7C, 3);
        player->y() = floor_y - player->height_62();
        return done(true);
    }
}

void fall_to_hazard(Ptr<Player> player) {
    player->flags() = hit_flags;
    player->main_state() = MainState::state_2;
    player->surface_flags() = 0;
    enter_state(player, State2::state_5);
}

void suffer_exposure(Ptr<Player> player) {
    const u8 flags = player->flags();
    player->main_state() = MainState::state_2;
    player->state() = State2::state_6;
    player->sub_state() = 0;
    player->flags() = flags | exposed_flag;
}

/// Some ground is a hazard; and while the area's bit of area_bits is clear, so is all of it beyond the sheltered
/// stretch.
Answer check_hazards(Ref<Player> player) {
    constexpr Int harmed{v0};

    SECTION(0x8010A928) {
        IF (AT(0x8010A928, 8, in_sections_1_to_3()), OR(0x8010A948, 4, object_gate_byte),
            OR(0x8010A958, 4, events_held))
            return done();
        BLOCK(0x8010A968, 5);
        if (player->surface_flags() & surface_triggers) {
            BLOCK(0x8010A97C, 6);
            state_6_request_allowed = 0;
            if ((player->surface_flags() & surface_kind) == hazard_surface) {
                BLOCK(0x8010A994, 9);
                fall_to_hazard(player);
            }
            return done();
        }
        IF (AT(0x8010A9B8, 5, own_area_bit_set()), OR(0x8010A9CC, 5, player->status() & protecting_status),
            OR(0x8010A9E0, 5, player->z() <= sheltered_up_to_z), OR(0x8010A9F4, 5, player->flags_177() & flag_177_02))
            return done();
        BLOCK(0x8010AA08, 4);
        harmed = false;
        if (!progress_800BFAD5) {
            BLOCK(0x8010AA18, 5);
            CALL(report_contact(player, nullptr, 1), 0x8010AA2C, 3);
        }
        if (harmed) {
            BLOCK(0x8010AA38, 1);
            player->step() = 0;
        } else {
            BLOCK(0x8010AA3C, 1);
            player->step() = 1;
        }
        JOIN(0x8010AA40, 8);
        suffer_exposure(player);
        return done();
    }
}

/// The last step of every frame.
Answer limits_and_trigger_step() {
    constexpr Frame frame{24, 16, ra, s0};
    constexpr Ref<Player> player{s0};
    constexpr Int floor_y{a1};

    ROUTINE(0x8010A854, 9) {
        frame.open();
        player = a0;
        if (!entry_flag) {
            RUN(0x8010A928, 0x8010AA40, check_hazards(player));
        } else IF (AT(0x8010A878, 4, player->flags() != ActorFlag::dealt_with)) {
            BLOCK(0x8010A888, 4);
            RUN(0x8010A898, 0x8010A914, keep_in_area_limits(player, floor_y));
            if (passed()) CALL(report_landing(player, floor_y), 0x8010A920, 2);
        }
        JOIN(0x8010AA60, 4);
        return frame.ret();
    }
}

Answer apply_area_limits() {
    constexpr Frame frame{24, 16, ra};
    constexpr Ref<Player> player{a1};
    constexpr Int floor_y{a2};

    ROUTINE(0x8010E698, 7) {
        frame.open();
        player = a0;
        if (player->flags() != ActorFlag::dealt_with) {
            BLOCK(0x8010E6B4, 5);
            RUN(0x8010E6C8, 0x8010E744, keep_in_area_limits(player, floor_y));
            if (passed()) CALL(report_landing(player), 0x8010E750);
        }
        BLOCK(0x8010E750, 4);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_z, func_8010A854, limits_and_trigger_step());
BODY(stage_z, func_8010E698, apply_area_limits());
