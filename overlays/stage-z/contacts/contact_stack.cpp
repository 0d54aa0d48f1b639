// The contact stack, its pair pass and the two cylinder contact resolvers: a pair is pushed apart sideways, or one
// is stacked on the other, resting on it.
#include "overlays/stage-z/contacts/contact_stack.h"

#include "overlays/stage-z/contacts/contacts.h"

namespace {

using namespace stage_z_contacts;

constexpr int stack_capacity = 64, lowest_kind = 8, kind_count = 41;  // the tables take kinds 8 to 48
constexpr int shallow_vertical_depth = 20, shallow_horizontal_depth = 96, deep_overlap = 40;
constexpr int code_2 = 2, code_3 = 3, kind_pair_code = 8;  // push direction codes

/// Bits of the mode of resolve_mutual: bit 0 leaves the carrying mark unset, bit 1 makes the codes go by the speeds.
enum ResolveMode { mode_0 = 0, no_carrying = 1, by_speeds = 2 };
enum Outcome { apart = -1, pushed = 0, barred_from_stacking = 1, above = 2, below = 3 };

// The first-level table is indexed by the first record's kind and leads to the second-level tables, which go by the
// second record's kind.
constexpr Table<Address> first_level_table{0x801090A8}, second_level_table_80109150{0x80109150},
    second_level_table_801091F8{0x801091F8};
constexpr Routine resolve_mutual{0x8010C990}, resolve_one_sided{0x8010CDEC};

// ---- the stack ----

Answer empty_contact_stack() {
    ROUTINE(0x8010E5A8, 7) {
        empty_stack();
        v1 = stacked_count.address;
        return ret(0x80140000);
    }
}

/// A push onto a full stack (64 entries) is dropped.
Answer contact_stack_push() {
    constexpr Ref<ObjectListEntry> top{a0};
    constexpr Int count{a1}, record{a3};

    ROUTINE(0x8010E5C4, 6) {
        a2 = 0x80140000, record = a0;
        v0 = stacked_count;
        count = u16(stacked_count);
        if (s32(v0) < stack_capacity) {
            BLOCK(0x8010E5DC, 8);
            top = stack_top;
            (stack_top = top - ObjectListEntry::size)->actor() = record;
            stacked_count = count + 1;
        }
        JOIN(0x8010E5FC, 2);
        return ret();
    }
}

// ---- one pair ----

/// A record of a pair: an actor record, treated as an upright cylinder around its position.
struct PairRecord : Actor {
    FIELD(s16, facing_angle, 0x60)  // the current angle of the turn measure
    FIELD(u8, byte_BF, 0xBF)        // bit 0 set: the one-sided resolver does not stack A on top of B
};

/// The horizontal and vertical depths of two records into each other, and the placement: B's y plus the placement is
/// the y at which A's span adjoins B's.
struct Depths {
    Var<s16> horizontal, vertical, placement;

    Call measure(Ptr<PairRecord> record_a, Ptr<PairRecord> record_b, s32 distance, s32 dx, s32 dz) const {
        horizontal = reach_sum(record_a, record_b) - distance;
        if (const s16 dy = record_a->y() - record_b->y(); dy < 0) {
            placement = -vertical_terms(record_a, record_b);
            vertical = dy - placement;
        } else {
            placement = record_b->height() - record_b->upper_extent_84() + record_a->upper_extent_84();
            vertical = placement - dy;
        }
        return measure_direction(dx, dz);
    }
};

// A and B, the two records of a pair.
constexpr Ref<PairRecord> record_a{s1};

void set_push_direction_code_by_speed(Ptr<Actor> actor, s32 code) {
    const s16 speed = actor->speed();
    if (speed == 0 || code == (speed > 0 ? code_2 : code_3)) actor->push_direction_code() = code;
}

void write_b_code(Ptr<Actor> record_b, s32 mode) {
    const s32 w = code_3 - (record_a->push_direction_code() & 1);
    if (mode & by_speeds) {
        set_push_direction_code_by_speed(record_b, w);
    } else {
        record_b->push_direction_code() = w;
    }
    const u8 kind_a = record_a->kind(), kind_b = record_b->kind();
    if (kind_a == ListKind::kind_47 && kind_b == ListKind::kind_48) record_a->push_direction_code() = kind_pair_code;
    if (kind_a == ListKind::kind_48 && kind_b == ListKind::kind_47) record_b->push_direction_code() = kind_pair_code;
}

/// The push direction codes of both.
Answer write_both_codes(Ref<PairRecord> record_b, Int mode) {
    SECTION(0x8010CC0C) {
        JOIN(0x8010CC0C, 12);
        if (record_a->kind() != ListKind::kind_8 && mode & by_speeds) {
            CALL(measure_turn(record_a->facing_angle()), 0x8010CC4C, 12);
            if (record_a->speed() != 0) {
                set_push_direction_code_by_speed(record_a, answer + code_2);
                goto a_code_written;
            }
        }
        CALL(measure_turn(record_a->kind() == ListKind::kind_8 ? record_a->heading() : record_a->facing_angle()),
             0x8010CC98, 2);
        set_push_direction_code(record_a, answer);
    a_code_written:
        JOIN(0x8010CCA0, 28);
        write_b_code(record_b, mode);
        return done();
    }
}

/// The upper one comes to rest on the lower.
Outcome stack_up(Ptr<Actor> record_b, s32 placement, s32 mode) {
    if (placement <= 0) {
        record_a->y() = record_b->y() + placement;
        record_a->contact_marks() |= Stacking::resting;
        if (!(mode & no_carrying)) record_b->contact_marks() |= Stacking::carrying;
        return above;
    }
    record_b->y() = record_a->y() - placement;
    record_a->contact_marks() |= Stacking::carrying;
    record_b->contact_marks() |= Stacking::resting;
    return below;
}

/// The mutual resolver. Sideways, A moves unless only B's speed is nonzero.
Answer resolve_mutual_body() {
    constexpr Frame frame{56, 16, s1, s2, ra, s7, s6, s5, s4, s3, s0};
    constexpr Ref<PairRecord> record_b{s2};
    constexpr Int dz{s3}, movement_bits{s4}, dx{s5}, mode{s7};
    constexpr Depths overlap{Var<s16>{s6}, Var<s16>{s3}, Var<s16>{s0}};
    enum { a_moves = 1, b_moves = 2 };

    ROUTINE(0x8010C990, 34) {
        frame.open();
        record_a = a0, record_b = a1, mode = a2;
        CALL(measure_offset(record_a, record_b, dx, dz), 0x8010CA18, 42);
        if (!cylinders_touch(record_a, record_b, record_b, answer)) return frame.ret(apart);
        CALL(overlap.measure(record_a, record_b, answer, dx, dz), 0x8010CAD8, 11);
        contact_angle = answer, s5 = scratchpad;
        movement_bits = (record_a->speed() != 0 ? a_moves : 0) | (record_b->speed() != 0 ? b_moves : 0);
        JOIN(0x8010CB04, 16);
        if (overlap.vertical < shallow_vertical_depth && overlap.horizontal <= shallow_horizontal_depth)
            return frame.ret(apart);
        if (overlap.vertical < shallow_vertical_depth || overlap.horizontal >= overlap.vertical) {
            BLOCK(0x8010CD60, 30);
            return frame.ret(stack_up(record_b, overlap.placement, mode));
        }
        if (movement_bits == b_moves) {
            RUN(0x8010CBB4, 0x8010CBD8, measure_push(record_a, record_b, 13));
            push_other_away(record_a, record_b);
        } else {
            RUN(0x8010CB4C, 0x8010CB70, push_out(record_a, record_b, 15));
        }
        RUN(0x8010CC0C, 0x8010CCA0, write_both_codes(record_b, mode));
        return frame.ret(pushed);
    }
}

/// The deep marks: the contact direction and the state bytes 2, 2, 2, 0.
void set_deep_marks() {
    note_contact_direction(record_a);
    switch_to_state_2(record_a);
}

Outcome place_vertically(Ptr<Actor> record_b, s32 depth, s32 placement) {
    const bool is_above = placement <= 0;
    if (is_above && record_a->byte_BF() & 1) return barred_from_stacking;
    if (depth > deep_overlap) {
        set_deep_marks();
    } else {
        if (is_above) record_a->contact_marks() = true;
        record_a->y() = record_b->y() + placement;
    }
    return is_above ? above : below;
}

/// The one-sided resolver: only A is written. It is pushed out or stacked, or given the deep marks where
/// the overlap is deeper than 40.
Answer resolve_one_sided_body() {
    constexpr Frame frame{48, 16, s1, s3, ra, s6, s5, s4, s2, s0};
    constexpr Ref<PairRecord> record_b{s3};
    constexpr Int dz{s4}, dx{s6};
    constexpr Depths overlap{Var<s16>{s5}, Var<s16>{s0}, Var<s16>{s2}};

    ROUTINE(0x8010CDEC, 31) {
        frame.open();
        record_a = a0, record_b = a1;
        CALL(measure_offset(record_a, record_b, dx, dz), 0x8010CE68, 44);
        if (!cylinders_touch(record_a, record_b, record_b, answer)) return frame.ret(apart);
        CALL(overlap.measure(record_a, record_b, answer, dx, dz), 0x8010CF30, 14);
        contact_angle = answer, s4 = scratchpad;
        if (overlap.horizontal >= overlap.vertical) {
            BLOCK(0x8010D000, 30);
            return frame.ret(place_vertically(record_b, overlap.vertical, overlap.placement));
        }
        if (overlap.horizontal > deep_overlap) {
            set_deep_marks();
        } else {
            RUN(0x8010CF88, 0x8010CFAC, push_out(record_a, record_b, 17));
            CALL(measure_turn(record_a->facing_angle()), 0x8010CFF0, 4);
            set_push_direction_code(record_a, answer);
        }
        return frame.ret(pushed);
    }
}

// ---- all pairs ----

constexpr Ref<Actor> first{s0}, second{a1};
constexpr Int kind_index{v1};

bool has_case(Ptr<Actor> actor) { return u32(kind_index = actor->kind() - lowest_kind) < kind_count; }
bool is_kind_8_47_or_48(u8 kind) {
    return kind == ListKind::kind_8 || kind == ListKind::kind_47 || kind == ListKind::kind_48;
}

void set_resolve_mutual_arguments(Ptr<Actor> one, Ptr<Actor> record_b, ResolveMode mode) {
    a0 = one, a1 = record_b, a2 = mode;
}

Answer run_pair_handler() {
    SECTION(0x8010D18C) {
        BLOCK(0x8010D18C, 6);
        if (!has_case(first)) return done();
        BLOCK(0x8010D1A4, 6);
        JUMP_OUT(first_level_table[kind_index])
        CASE(0x8010D1BC, 10) {
            if (!is_kind_8_47_or_48(second->kind())) return done();
            BLOCK(0x8010D1EC, 2);
            CALL(resolve_one_sided(first, second), 0x8010D1F4, 2);
        }
        CASE(0x8010D1FC, 12) return has_case(second) ? leave(second_level_table_80109150[kind_index]) : done();
        CASE(0x8010D244, 14) return has_case(second) ? leave(second_level_table_801091F8[kind_index]) : done();
        CASE(0x8010D27C, 3) CALL(resolve_one_sided(second, first), 0x8010D288, 2);
        CASE(0x8010D22C, 3) {
            set_resolve_mutual_arguments(first, second, mode_0);
            goto resolve;
        }
        CASE(0x8010D238, 3) {
            set_resolve_mutual_arguments(first, second, no_carrying);
            goto resolve;
        }
        CASE(0x8010D290, 4) {
            set_resolve_mutual_arguments(second, first, no_carrying);
            goto resolve;
        }
        CASE(0x8010D2A0, 2) {
            set_resolve_mutual_arguments(first, second, by_speeds);
        resolve:
            JOIN(0x8010D2A8, 2);
            CALL(resolve_mutual(a0, a1, a2), 0x8010D2B0, 1);
        }
        END_JUMP
        return done();
    }
}

/// The one that was pushed later is the first of each pair.
Answer contact_stack_pair_pass() {
    constexpr Frame frame{48, 16, ra, s6, s5, s4, s3, s2, s1, s0};
    constexpr Entry inner_entry{s1}, outer_entry{s2};
    constexpr Int count{v1};

    ROUTINE(0x8010D0C4, 16) {
        frame.open();
        if ((count = outer_pass_cursor = at<u8>(stacked_count.address)) < 2) goto finish;
        BLOCK(0x8010D104, 7);
        outer_entry = stack_top;
        outer_pass_cursor = count - 1;
        JOIN(0x8010D120, 5);
        s3 = s4 = scratchpad, s5 = second_level_table_80109150, s6 = first_level_table;
        do {
            JOIN(0x8010D134, 7);
            first = outer_entry->actor();
            ++outer_entry;
            IF (is_active(first), AND(0x8010D150, 6, start_inner_walk(inner_entry, outer_entry))) {
                do {
                    BLOCK(0x8010D168, 9);
                    if (take_active(inner_entry, second)) RUN(0x8010D18C, 0x8010D2B0, run_pair_handler());
                    JOIN(0x8010D2B4, 4);
                } while (walk_goes_on());
            }
            BLOCK(0x8010D2C4, 7);
        } while (--outer_pass_cursor != 0);
    finish:
        BLOCK(0x8010D2E0, 10);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_z, func_8010C990, resolve_mutual_body());
BODY(stage_z, func_8010CDEC, resolve_one_sided_body());
BODY(stage_z, func_8010D0C4, contact_stack_pair_pass());
BODY(stage_z, func_8010E5A8, empty_contact_stack());
BODY(stage_z, func_8010E5C4, contact_stack_push());
