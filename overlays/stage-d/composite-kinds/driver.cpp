// The composite actor's life: once object_stack_count covers its kind's count, it takes that many sub-records from
// resident_8007AAE8, sets itself up by kind, and then runs its kind's per-frame block until another routine ends it.
#include "overlays/stage-d/composite-kinds/composite_kinds.h"

namespace stage_d::composite_kinds {
namespace {

/// A sub-record list entry: eight halves that fill one sub-record, the last picking the offset word of the shared
/// resource block from which its +0x40 is made.
using SubRecordListEntry = TurnedPartDescription;

constexpr Table<u8> sub_record_counts{0x8014A1A4};                      // two bytes a kind, the count first
constexpr Table<Ptr<SubRecordListEntry>> sub_record_lists{0x8014A190};  // of sub-record list entries
constexpr Table<u32> set_up_blocks{0x80109D50}, running_blocks{0x80109D68};
constexpr Cell<u32> shared_resource_block = resource_ptr_table[18];
constexpr Address colour_rectangle = 0x80109C70;  // the rectangle record for the colour upload
constexpr Address colour_sets = 0x80149EE4;       // 32 bytes each
constexpr s16 colour_set_count = 3;
constexpr s16 ref_y_limit = -3550;
constexpr s16 set_up_heading = -1536;
constexpr u8 kind_3_given_back = 4;  // sub-records 8 to 11, given back when progress_800BF8BC is 255
constexpr u16 kind_4_halves[] = {13, 13495, 0x9050, 0x9058, 0x9750, 0x9758, 40, 40, 0};

constexpr Ref<CompositeActor> self{s3};
constexpr Int kind{v1}, count{v1}, index{s2};
constexpr Ref<ActorSubrecord> sub_record{v0};
constexpr Cursor<SubRecordListEntry> entry{s0};
constexpr Int slot{s1}, resource_base{s4};
constexpr LocalTable<u8> rectangle{0x10};

/// Gives one sub-record back to the object stack, on top of it.
void give_back(Ptr<ActorSubrecord> sub_record) {
    ++object_stack_count;
    const Address top = object_stack_ptr -= 4;
    at<u32>(top) = sub_record;
}

/// The end of the first three kinds' set-up blocks, each of which holds its own copy. The loop reads sub-record 0
/// afresh on every pass, so it clears sub-record 0's byte +0x3F count times and leaves the others' as they are.
Answer clear_byte_3F_of_sub_record_0() {
    SECTION(0x8012CB28) {
        self->byte_46() = 1;
        self->byte_BF() = 1;
        index = 0;
        if (self->number_of_sub_records() == 0) return done();
    next:
        BLOCK(0x8012CB28, 7);
        self->sub_record(0)->byte_3F() = 0;
        index = index + 1;
        if (s32(index) >= s32(self->number_of_sub_records())) return done();
        BLOCK(0x8012CB44, 2);
        goto next;
    }
}

Answer drive() {
    constexpr Frame frame{56, 24, s0, s1, s2, s3, s4, s5, ra};

    ROUTINE(0x8012C910, 13) {
        frame.open();
        self = a0;
        v1 = self->lifecycle_byte();
        if (v1 == Life::running) goto running;
        BLOCK(0x8012C944, 2);
        if (v1 >= 2) goto state_2_up;
        BLOCK(0x8012C94C, 2);
        if (v1 == Life::set_up) goto set_up;
        BLOCK(0x8012C954, 2);
        goto epilogue;
    state_2_up:
        BLOCK(0x8012C95C, 3);
        if (v1 == Life::final) goto final_state;
        BLOCK(0x8012C968, 2);
        goto epilogue;

    set_up:
        BLOCK(0x8012C970, 4);
        kind = self->kind_03();
        if (kind != kind_4) goto count_sub_records;
        BLOCK(0x8012C980, 4);
        if (progress_800BF8BC != progress_255) goto count_sub_records;
        BLOCK(0x8012C990, 3);
        self->lifecycle_byte() = Life::final;
        goto epilogue;
    count_sub_records:
        BLOCK(0x8012C99C, 11);
        count = sub_record_counts[2 * u32(self->kind_03())];
        self->number_of_sub_records() = count;
        if (object_stack_count >= s32(count)) goto take_sub_records;
        BLOCK(0x8012C9C8, 3);
        self->lifecycle_byte() = Life::final;
        goto epilogue;
    take_sub_records:
        BLOCK(0x8012C9D4, 21);
        self->count_copy() = count;
        ++self->lifecycle_byte();
        self->byte_0D() = 0;
        self->byte_0B() = 0;
        resource_base = shared_resource_block;
        entry = sub_record_lists[self->kind_03()];
        slot = self;
        index = 0;
        if (self->number_of_sub_records() == 0) goto placed;
    next_sub_record:
        BLOCK(0x8012CA28, 2);
        CALL(resident_8007AAE8(), 0x8012CA30, 29);
        at<u32>(slot + 0xC0) = sub_record;
        sub_record->parent_index() = entry->parent_index();
        sub_record->half_00() = entry->half_02();
        sub_record->offset_y() = entry->half_04();
        sub_record->length() = entry->half_06();
        sub_record->angle_08() = entry->angle_08();
        sub_record->angle_0A() = entry->angle_0A();
        sub_record->angle_0C() = entry->angle_0C();
        sub_record->word_40() = resource_base + at<u32>(resource_base + 4 + 4 * entry->half_0E());
        ++entry;
        slot = slot + 4;
        index = index + 1;
        if (s32(index) < s32(self->number_of_sub_records())) goto next_sub_record;
    placed:
        BLOCK(0x8012CAA4, 6);
        self->half_54() = 0;
        self->half_58() = 0;
        kind = self->kind_03();
        if (kind >= kinds) goto epilogue;
        BLOCK(0x8012CABC, 19);
        JUMP_OUT(set_up_blocks[kind])
        CASE(0x8012CB08, 8) {
            self->heading() = 0;
            RUN(0x8012CB28, 0x8012CB44, clear_byte_3F_of_sub_record_0());
            goto epilogue;
        }
        CASE(0x8012CB4C, 9) {
            self->heading() = 2080;
            RUN(0x8012CB70, 0x8012CB8C, clear_byte_3F_of_sub_record_0());
            goto epilogue;
        }
        CASE(0x8012CB94, 9) {
            self->heading() = set_up_heading;
            RUN(0x8012CBB8, 0x8012CBD4, clear_byte_3F_of_sub_record_0());
            goto epilogue;
        }
        CASE(0x8012CBDC, 8) {
            self->heading() = set_up_heading;
            self->colour_set() = 0;
            if (progress_800BF8BC != progress_255) goto epilogue;
            BLOCK(0x8012CBFC, 23);
            for (int given = 8; given < 8 + kind_3_given_back; ++given) give_back(self->sub_record(given));
            self->count_copy() = self->count_copy() - kind_3_given_back;
            self->number_of_sub_records() = self->number_of_sub_records() - kind_3_given_back;
            goto epilogue;
        }
        CASE(0x8012CC58, 26) {
            pivot_actor_ptr = self;
            self->heading() = set_up_heading;
            self->byte_0B() = 3;
            for (int i = 0; i < 9; ++i) self->set_up_halves(i) = kind_4_halves[i];
            goto epilogue;
        }
        END_JUMP
    running:
        BLOCK(0x8012CCC0, 4);
        kind = self->kind_03();
        if (kind >= kinds) goto set_byte_01;
        BLOCK(0x8012CCD0, 5);
        JUMP(running_blocks[kind])
        CASE(0x8012CCE4, 3) {
            CALL(run_progress_byte_states(self, self->sub_record(1)), 0x8012CCF0, 2);
            goto call_800517F8;
        }
        CASE(0x8012CCF8, 3) {
            CALL(run_progress_byte_states(self, self->sub_record(1)), 0x8012CD04, 2);
            goto call_800517F8;
        }
        CASE(0x8012CD0C, 12) {
            self->byte_BF() = ref_position->y() >= ref_y_limit ? 1 : 0;
            CALL(run_progress_byte_states(self, self->sub_record(1)), 0x8012CD3C, 2);
            CALL(run_linked_part_motion(self), 0x8012CD44);
        call_800517F8:
            BLOCK(0x8012CD44, 2);
            CALL(resident_800517F8(self), 0x8012CD4C, 2);
            goto set_byte_01;
        }
        CASE(0x8012CD54, 2) {
            CALL(twelve_state_sequence(self), 0x8012CD5C, 2);
            CALL(resident_80051C8C(self), 0x8012CD64, 15);
            // The rectangle is copied on every frame, also on those that upload nothing.
            store_unaligned(rectangle.get(), load_unaligned(colour_rectangle));
            store_unaligned(rectangle.get() + 4, load_unaligned(colour_rectangle + 4));
            if (scratch_1F80017C & 3) goto set_byte_01;
            BLOCK(0x8012CDA0, 7);
            CALL(resident_80081218(rectangle.get(), colour_sets + 32 * self->colour_set()), 0x8012CDBC, 8);
            if (++self->colour_set() < colour_set_count) goto set_byte_01;
            BLOCK(0x8012CDDC, 3);
            self->colour_set() = 0;
            goto set_byte_01;
        }
        CASE(0x8012CDE8, 2) {
            CALL(run_kind_4_sequence(self), 0x8012CDF0, 2);
            CALL(resident_80051C8C(self), 0x8012CDF8);
        }
        END_JUMP
    set_byte_01:
        BLOCK(0x8012CDF8, 3);
        self->byte_01() = 1;
        goto epilogue;

    final_state:
        BLOCK(0x8012CE04, 2);
        CALL(resident_8007A624(self), 0x8012CE0C);
    epilogue:
        BLOCK(0x8012CE0C, 9);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_d::composite_kinds

BODY(stage_d, func_8012C910, stage_d::composite_kinds::drive());
