// The first driver pair of a linked group: one turns by its variant and spawns the group, the other is placed from a
// table and copies the heading and the two halfwords beside it from its partner.
#include "overlays/stage-e/linked-drivers/linked_driver.h"

namespace stage_e_linked {
namespace {

constexpr Table<u16> turn_and_spawn_bases{0x80137600};  // by variant
constexpr Array<ShortTriple> placed_position{0x80137614};
constexpr Table<u16> placed_bases{0x8013764C};

/// The turn-and-spawn driver's heading by variant; other variants keep theirs.
constexpr s16 variant_1_heading = 384, variant_2_heading = 2970, variant_3_heading = 160;

/// The set-up values: +0x84 and +0x86 from the variant's entry of `bases`, read after +0x80 and +0x82 are stored.
void set_halves_80_to_86(Ptr<LinkedDriver> driver, Table<u16> bases) {
    driver->half_80() = driver_half_80;
    driver->half_82() = driver_half_82;
    const u16 base = bases[driver->variant()];
    driver->half_84() = u16(base + half_84_above_base);
    driver->half_86() = u16(base + half_86_above_base);
}

/// The turn-and-spawn driver's turn: the variant test for 1 has ended the caller's block. RUN(first, first + 0x24,
/// ...).
Answer turn_by_variant() {
    constexpr Int variant{v1}, heading{v0};

    SECTION(0) {
        variant = self->variant();
        if (variant == 1) goto variant_1;
        BLOCK(0x00, 2);
        if (variant < 2) return done();
        BLOCK(0x08, 2);
        heading = variant_2_heading;
        if (variant == 2) goto turn;
        BLOCK(0x10, 2);
        if (variant != 3) return done();
        BLOCK(0x18, 2);
        heading = variant_3_heading;
        goto turn;
    variant_1:
        BLOCK(0x20, 1);
        heading = variant_1_heading;
    turn:
        JOIN(0x24, 2);
        self->heading() = heading;
        return done();
    }
}

/// Places the driver at its table point and copies its partner's +0x54, heading and +0x58.
void place_from_table(Ptr<LinkedDriver> driver) {
    const Ptr<ShortTriple> point = placed_position[driver->variant()];
    driver->x() = point->x();
    driver->y() = point->y();
    driver->z() = point->z();
    const Ptr<LinkedDriver> partner = driver->partner();
    driver->half_54() = partner->half_54();
    driver->heading() = partner->heading();
    const s16 value_58 = partner->half_58();
    driver->half_80() = driver_half_80;
    driver->half_82() = driver_half_82;
    driver->half_58() = value_58;
}

/// The turn-and-spawn driver: in state 0 it takes its part records, turns by its variant and spawns the group.
Answer drive_turn_and_spawn() {
    constexpr Frame frame{32, 16, s0, ra, s1};
    constexpr Int main_state{v1};

    STORES(0x80126C20, 0x80126C28, 0x80126C2C, 0x80126CB0, 0x80126CBC, 0x80126CC8, 0x80126CD8, 0x80126CFC, 0x80126D10,
           0x80126D18);
    ROUTINE(0x80126C1C, 9) {
        frame.open();
        self = a0;
        s1 = 1;
        main_state = self->main_state();
        RUN(0x80126C40, 0x80126C6C, section::pass_tree_of_four(main_state));
        SELECT(main_state)
        WHEN(Life::set_up) {
            BLOCK(0x80126C74, 2);
            CALL(set_up_part_records(self), 0x80126C7C, 4);
            RUN(0x80126C8C, 0x80126CB0, turn_by_variant());
            JOIN(0x80126CB8, 2);
            self->byte_47() = 0;
            CALL(spawn_linked_group(self), 0x80126CC0, 23);
            self->half_80() = driver_half_80;
            self->half_82() = driver_half_82;
            {
                const u16 base = turn_and_spawn_bases[self->variant()];
                self->half_84() = u16(base + half_84_above_base);
                self->y() += driver_lift;
                self->half_86() = u16(base + half_86_above_base);
            }
            CALL(resident_800517F8(self), 0x80126D1C, 2);
        }
        WHEN(Life::running) {
            BLOCK(0x80126D24, 2);
            CALL(linked_state_step(self), 0x80126D2C, 2);
        }
        WHEN(Life::end_state) {
            BLOCK(0x80126D34, 2);
            CALL(resident_8007A624(self), 0x80126D3C);
        }
        BLOCK(0x80126D3C, 5);
        return frame.ret();
    }
}

/// The placed driver, which the group's spawner installs in its first child when the parent's kind byte is 19.
Answer drive_placed() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Int main_state{v1};

    STORES(0x80126D54, 0x80126D5C, 0x80126DD0, 0x80126DEC, 0x80126E08, 0x80126E14, 0x80126E20, 0x80126E2C, 0x80126E34,
           0x80126E48, 0x80126E60, 0x80126E74, 0x80126E7C);
    ROUTINE(0x80126D50, 8) {
        frame.open();
        self = a0;
        main_state = self->main_state();
        RUN(0x80126D70, 0x80126D9C, section::pass_tree_of_four(main_state));
        SELECT(main_state)
        WHEN(Life::set_up) {
            BLOCK(0x80126DA4, 2);
            CALL(set_up_part_records(self), 0x80126DAC, 53);
            place_from_table(self);
            {
                const u16 base = placed_bases[self->variant()];
                self->half_84() = u16(base + half_84_above_base);
                self->y() += driver_lift;
                self->half_86() = u16(base + half_86_above_base);
            }
            CALL(resident_800517F8(self), 0x80126E80, 2);
        }
        WHEN(Life::running) {
            BLOCK(0x80126E88, 2);
            CALL(linked_state_step(self), 0x80126E90, 2);
        }
        WHEN(Life::end_state) {
            BLOCK(0x80126E98, 2);
            CALL(resident_8007A624(self), 0x80126EA0);
        }
        BLOCK(0x80126EA0, 4);
        return frame.ret();
    }
}

/// The turn-and-spawn driver's set-up alone: without func_80126A80, the height lift and the resident call.
Answer turn_and_spawn() {
    constexpr Frame frame{24, 16, s0, ra};

    STORES(0x80126EB4, 0x80126EBC, 0x80126EF4, 0x80126F00, 0x80126F08, 0x80126F18, 0x80126F3C, 0x80126F4C);
    ROUTINE(0x80126EB0, 8) {
        frame.open();
        self = a0;
        RUN(0x80126ED0, 0x80126EF4, turn_by_variant());
        JOIN(0x80126EFC, 2);
        self->byte_47() = 0;
        CALL(spawn_linked_group(self), 0x80126F04, 23);
        set_halves_80_to_86(self, turn_and_spawn_bases);
        return frame.ret();
    }
}

/// The placed driver's set-up alone: without func_80126A80, the height lift and the resident call.
Answer place_driver() {
    STORES(0x80126F84, 0x80126FA0, 0x80126FBC, 0x80126FC8, 0x80126FD4, 0x80126FE0, 0x80126FE8, 0x80126FFC, 0x80127014,
           0x80127028);
    constexpr Ref<LinkedDriver> driver{a0};

    ROUTINE(0x80126F60, 51) {
        place_from_table(driver);
        {
            const u16 base = placed_bases[driver->variant()];
            driver->half_84() = u16(base + half_84_above_base);
            driver->half_86() = u16(base + half_86_above_base);
        }
        return ret();
    }
}

}  // namespace
}  // namespace stage_e_linked

BODY(stage_e, func_80126C1C, stage_e_linked::drive_turn_and_spawn());
BODY(stage_e, func_80126D50, stage_e_linked::drive_placed());
BODY(stage_e, func_80126EB0, stage_e_linked::turn_and_spawn());
BODY(stage_e, func_80126F60, stage_e_linked::place_driver());
