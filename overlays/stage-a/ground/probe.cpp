// The stage overlay's ground probe: the height, flags and slope of the chosen surface at an actor's x and z.
#include "game/game.h"
#include "game/maths.h"

namespace {

struct SurfaceCell : GroundCell {
    static constexpr u16 first_formula = 0x0008;
    FIELD(u16, first_surface, 2)
    FIELD(u16, surface_count, 4)
};

struct SurfaceEntry : Record {
    static constexpr u32 size = 8;
    static constexpr u16 usable_bit = 0x0001, usable_mask = 0x0F00, usable_bits = 0x0100;
    FIELD(u16, flags, 0)
    FIELD(u16, base_height, 2)
    FIELD(s16, slope, 4)
    FIELD(u16, normal_index, 6)
};

constexpr int normal_size = 3, divisor_flip = 0x3F, first_formula_shift = 6;
constexpr int height_margin = 300;  // an entry is held while its height is at least the probe height less this

/// The scan cursor, as the address of the surface entry being examined.
constexpr Cell<Ptr<SurfaceEntry>> scan_cursor{::scan_cursor.address};

constexpr Routine scan_cell{0x8012DC6C};

// ---- choosing among a cell's surfaces ----

constexpr Ref<SurfaceCell> cell{t2};
constexpr Ref<SurfaceEntry> entry{a1};
constexpr Int value_f{t4}, value_g{t3}, divisor_d{a3}, normals{t5};

void take_entry() {
    chosen_surface_flags = entry->flags();
    ground_normal_ptr = normals + normal_size * entry->normal_index();
}

/// A divisor D of 0 does not stop the scan: the quotient is then 1 for a negative dividend, -1 otherwise.
Answer measure_height(Int height) {
    constexpr Int product{v1};

    SECTION(0x8012DD14) {
        BLOCK(0x8012DD14, 5);
        if (cell->flags() & SurfaceCell::first_formula) {
            BLOCK(0x8012DD28, 7);
            height = mul(entry->slope(), value_f) >> first_formula_shift;
        } else {
            BLOCK(0x8012DD44, 9);
            product = mul(entry->slope(), value_g);
            RUN(0x8012DD68, 0x8012DD80, checked_divide(product, divisor_d));
            JOIN(0x8012DD84, 2);
            height = quotient();
        }
        JOIN(0x8012DD8C, 11);
        height = ground_height = entry->base_height() + height;
        return done();
    }
}

/// Holds the last usable entry, in cell order, whose height is at least the probe height less the margin, and stops at
/// the first usable one below that, which it takes when none is held yet; answers whether an entry was chosen.
Answer scan_cell_body() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Int held{s0}, held_height{s1}, index{a2}, count{t1}, height{a0}, value_r{v0};

    ROUTINE(0x8012DC6C, 6) {
        frame.open();
        CALL(resident_80048360(), 0x8012DC84, 13);
        held = false;
        cell = ground_cell_ptr;
        scan_cursor = Array<SurfaceEntry>{surface_entries_ptr}[cell->first_surface()];
        count = cell->surface_count();
        if (count != 0) {
            BLOCK(0x8012DCB8, 13);
            divisor_d = s16(value_r ^ divisor_flip);
            value_f = height_formula_f;
            value_g = value_f - s16(value_r);
            normals = normal_array_ptr;
            index = 0;
            do {
                JOIN(0x8012DCEC, 7);
                entry = scan_cursor;
                IF (entry->flags() & SurfaceEntry::usable_bit,
                    AND(0x8012DD08, 3, (entry->flags() & SurfaceEntry::usable_mask) == SurfaceEntry::usable_bits)) {
                    RUN(0x8012DD14, 0x8012DD8C, measure_height(height));
                    if (height + height_margin < probe_y) goto stop_scan;
                    BLOCK(0x8012DDC8, 11);
                    held = true;
                    held_height = height;
                    take_entry();
                }
                JOIN(0x8012DDF4, 8);
                scan_cursor += SurfaceEntry::size;
            } while (++index < count);
        }
        BLOCK(0x8012DE14, 2);
        if (held) goto found;
        BLOCK(0x8012DE60, 4);
        chosen_surface_flags = 0;
        ground_height = 0;
        v0 = false;
        goto finish;

    stop_scan:
        BLOCK(0x8012DDB8, 2);
        if (held) {
            BLOCK(0x8012DDC0, 2);
            ground_height = held_height;
        found:
            BLOCK(0x8012DE1C, 2);
        } else {
            BLOCK(0x8012DE24, 15);
            take_entry();
        }
        v0 = true;
    finish:
        JOIN(0x8012DE70, 5);
        return frame.ret();
    }
}

// ---- the probe ----

bool cell_redirects() { return ground_cell_ptr->flags() & GroundCell::redirect; }

Answer measure_slope() {
    constexpr Int x{s0}, z{s1}, y{s2}, angle{v0}, length{v0};

    SECTION(0x8012DF44) {
        BLOCK(0x8012DF44, 10);
        {
            const Ptr<GroundNormal> normal = ground_normal_ptr;
            x = normal->x(), y = normal->y(), z = normal->z();
        }
        CALL(resident_atan2(z, x), 0x8012DF6C, 12);
        slope_direction = -angle & angle_mask;
        CALL(resident_isqrt(sum_of_squares(x, z)), 0x8012DF9C, 5);
        CALL(resident_atan2(y, s16(length)), 0x8012DFB0, 4);
        slope_elevation = angle;
        return done();
    }
}

/// Takes an actor and a height, and answers whether a surface was found. The actor's zone follows the redirections.
Answer probe_ground() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Ref<Actor> actor{s0};
    constexpr Int found{v0};

    ROUTINE(0x8012DE84, 9) {
        frame.open();
        actor = a0;
        if (progress_800BF873) goto nothing;
        BLOCK(0x8012DEA8, 9);
        probe_y = a1;
        probe_x = actor->x();
        probe_z = actor->z();
        do {
            JOIN(0x8012DECC, 2);
            CALL(resident_80047778(actor), 0x8012DED4, 3);
            CALL(resident_80049968(actor->zone()), 0x8012DEE0, 2);
            CALL(resident_80047CBC(), 0x8012DEE8, 2);
            if (!found) goto nothing;
            BLOCK(0x8012DEF0, 7);
            if (!cell_redirects()) break;
            BLOCK(0x8012DF0C, 10);
            actor->zone() = ground_cell_ptr->redirect_zone();
        } while (cell_redirects());
        BLOCK(0x8012DF34, 2);
        CALL(scan_cell(), 0x8012DF3C, 2);
        if (found) {
            RUN(0x8012DF44, 0x8012DFB0, measure_slope());
            found = true;
        } else {
        nothing:
            BLOCK(0x8012DFC0, 1);
            found = false;
        }
        JOIN(0x8012DFC4, 6);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_a, func_8012DC6C, scan_cell_body());
BODY(stage_a, func_8012DE84, probe_ground());
