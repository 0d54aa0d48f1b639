// The two part set-ups of the set-up cases: each links two part records to the actor and fills them from a table.
#include "game/maths.h"
#include "overlays/stage-a/multi-actor/multi_actor.h"

namespace multi_actor {
namespace {

struct PartSetUp {
    Array<PartPlacement> entries;
    s32 first_part_a2;  // resident_80051B04's a2 for the first part, one more for each next
    u8 byte_3F;         // for each part's +0x3F, with bit 0x04 of +0x0D; 0: neither
};

constexpr PartSetUp set_up_801459C4{{0x801459C4}, 85, 8}, set_up_801459D4{{0x801459D4}, 100, 0};
constexpr int part_total = 2;
// What the first set-up writes where progress_800BF922 reads 255: byte +5, and the second part's +0x08.
constexpr int second_part = 1, step_index_2 = 2, half_08_value = -1792;

constexpr Frame frame{40, 16, s3, ra, s2, s1, s0};
constexpr Ref<MultiActor> self{s3};
constexpr Int result{v0};

bool entries_available() {
    self->part_count() = part_total;
    return object_stack_count >= part_total;
}

void write_bytes_9_0D_0B(PartSetUp kind) {
    self->second_counter_09() = part_total;
    self->byte_0D() = kind.byte_3F ? bit_0x04 : 0;
    self->byte_0B() = 0;
}

/// Fills a part that was just linked: the first value through the new record in hand, each later one through the
/// link read afresh.
void fill_new_part(Ptr<Actor> shifted, Ptr<Part> made, Ptr<PartPlacement> entry) {
    made->half_06() = entry->half_00();
    {
        const Ptr<Part> part = shifted->part(0);
        part->half_00() = entry->half_02();
    }
    {
        const Ptr<Part> part = shifted->part(0);
        part->half_02() = entry->half_04();
    }
    {
        const Ptr<Part> part = shifted->part(0);
        part->half_04() = entry->half_06();
    }
    shifted->part(0)->half_08() = 0;
    shifted->part(0)->half_0A() = 0;
    shifted->part(0)->half_0C() = 0;
}

/// Reads how many parts to build before it writes bytes +9, +0x0D and +0x0B. Blocks 3, 2, 28, and 8 with a +0x3F
/// value or 5 without; last at 0x84.
Answer build_parts(PartSetUp kind) {
    constexpr Ref<Actor> shifted{s0};  // moves along the part table, so that its part 0 is the one in hand
    constexpr Cursor<PartPlacement> entry{s1};
    constexpr Int built{s2}, new_part{v0}, count{v1};

    SECTION(0) {
        built = 0;
        count = self->part_count();
        write_bytes_9_0D_0B(kind);
        if (count == 0) return done();
        BLOCK(0x00, 3);
        entry = kind.entries[0];
        shifted = self;
        do {
            JOIN(0x0C, 2);
            CALL(resident_8007AAE8(), 0x14, 28);
            shifted->part(0) = new_part;
            fill_new_part(shifted, new_part.as<Part>(), entry);
            ++entry;
            CALL(resident_80051B04(shifted->part(0), part_argument, kind.first_part_a2 + built++), 0x84,
                 kind.byte_3F ? 8 : 5);
            if (kind.byte_3F) shifted->part(0)->byte_3F() = kind.byte_3F;
            shifted += width<Ptr<Part>>;
        } while (built < self->part_count());
        return done();
    }
}

Answer set_up_two_parts_by_922() {
    constexpr Int flag_byte{v1};  // the flag byte stays in v1, or the second part once its +0x08 is written
    constexpr Ref<Part> second{v1};

    ROUTINE(0x801279DC, 15) {
        frame.open();
        self = a0;
        if (!entries_available()) {
            BLOCK(0x80127A18, 2);
            result = set_main_state_3(self);
        } else {
            BLOCK(0x80127A20, 8);
            RUN(0x80127A40, 0x80127AC4, build_parts(set_up_801459C4));
            BLOCK(0x80127AE4, 9);
            self->heading() = quarter_turn;
            self->rotation_x() = 0;
            self->rotation_z() = 0;
            result = step_index_2;
            if ((flag_byte = progress_800BF922) == progress_255) {
                BLOCK(0x80127B08, 4);
                second = self->part(second_part);
                self->step_index() = step_index_2;
                result = second->half_08() = half_08_value;
            }
        }
        JOIN(0x80127B18, 7);
        return frame.ret();
    }
}

Answer set_up_two_parts() {
    ROUTINE(0x80127B34, 15) {
        frame.open();
        self = a0;
        if (!entries_available()) {
            BLOCK(0x80127B70, 2);
            result = set_main_state_3(self);
        } else {
            BLOCK(0x80127B78, 7);
            RUN(0x80127B94, 0x80127C18, build_parts(set_up_801459D4));
            BLOCK(0x80127C2C, 4);
            self->rotation_x() = 0;
            result = self->heading() = quarter_turn;
            self->rotation_z() = 0;
        }
        JOIN(0x80127C3C, 7);
        return frame.ret();
    }
}

}  // namespace
}  // namespace multi_actor

BODY(stage_a, func_801279DC, multi_actor::set_up_two_parts_by_922());
BODY(stage_a, func_80127B34, multi_actor::set_up_two_parts());
