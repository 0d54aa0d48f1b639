// The composite actor's set-up: its parameters by variant, its sub-records from one of two row tables, its extents
// and the angles of its variant, the first placement, and its companions. A sub-record that cannot be created leaves
// it in main state 3.
#include "game/game.h"
#include "game/progress.h"
#include "overlays/stage-d/composite-dispatcher/composite.h"

namespace stage_d::composite {
namespace {

/// A row of row table P or Q: the sub-record's parent index, its three leading values, and its data entry index.
struct SubRecordRow : Record {
    // Five halves. Table P's twelve rows take 120 bytes and end exactly where table Q starts, so P
    // cannot grow in place.
    static constexpr u32 size = 10;
    FIELD(s16, parent_index, 0)
    FIELD(u16, leading_1, 2)
    FIELD(u16, leading_2, 4)
    FIELD(u16, leading_3, 6)
    FIELD(s16, entry, 8)
};
/// The data block D that the sub-records' +0x40 addresses point into: entry e's offset from D is the word at
/// D + 4 + 4·e.
struct DataBlock : Record {
    // Offsets count from the start of the block, not from this table, so entry 0's offset is the
    // word at D + 4.
    TABLE(u32, entry_offset, 4)
};

// The parameters lie over named fields of the record: parameter 0 is the variant bits and
// parameter 2 the angle limit, so copying the row also sets those.
struct SetUpActor : Composite {
    FIELD(u8, created_count, 0x09)  // cleared, then raised by 1 for every sub-record created
    TABLE(u16, parameter, 0x60)     // five, from the variant's row
    FIELD(s16, half_6A, 0x6A)
    FIELD(u16, half_6E, 0x6E)
    FIELD(s16, half_70, 0x70)
    FIELD(u16, half_72, 0x72)
    FIELD(u16, half_76, 0x76)
};

// Twelve bytes lie between this table and the parameter rows, so the variant has to be 0 to 11.
constexpr Table<u8> parameter_row_of{0x8014A334};
constexpr Table<u16> parameter_rows{0x8014A340};
constexpr Array<SubRecordRow> row_table_p{0x8014A274}, row_table_q{0x8014A2EC};
constexpr u32 block_word = 21;  // of resource_ptr_table
constexpr u32 parameter_count = 5;

/// Bits of the variant half beyond those of VariantBit.
struct SetUpBit {
    // Bit 2 moves sub-records 2 and, in table P, row 3 to the next data entry; in table Q it also
    // raises the count from 3 to 7. Bit 3 sets one third angle to 170.
    enum : u16 { bit_2 = 4, bit_3 = 8 };
};

constexpr Routine side_parts_from_flags{0x80131600}, spawn_indexed_actors{0x80133444}, spawn_chain_actor{0x8013892C},
    spawn{0x80125F50}, condition_flags{0x801312CC};

/// A new sub-record takes its row's parent index and three leading fields, and its angle triple and bytes +0x3E and
/// +0x3F are cleared; each store reads the pointer from the actor's row again. Both row tables' slots.
void fill_leading_fields(Ptr<Actor> row_slot, Ptr<SubRecordRow> row) {
    // row_slot is the actor's address plus 4 per slot, so its sub_record(0) is the current slot's
    // pointer: for slot 3 it reads the word at +0xCC.
    row_slot->sub_record(0)->parent_index() = row->parent_index();
    row_slot->sub_record(0)->half_00() = row->leading_1();
    row_slot->sub_record(0)->offset_y() = row->leading_2();
    row_slot->sub_record(0)->length() = row->leading_3();
    // The zeros must come before the row's special cases, which later set a second angle or byte
    // +0x3F in some slots.
    row_slot->sub_record(0)->angle_08() = 0;
    row_slot->sub_record(0)->angle_0A() = 0;
    row_slot->sub_record(0)->angle_0C() = 0;
    row_slot->sub_record(0)->flag_byte() = 0;
    row_slot->sub_record(0)->byte_3F() = 0;
}

/// The slot's +0x40: the data block's address plus the offset of entry e; then one more sub-record is counted.
void store_entry_word(Ptr<SetUpActor> self, Ptr<Actor> row_slot, Ptr<DataBlock> block, s32 entry) {
    // Turns the entry's offset into an absolute address, so the block has to stay where it is
    // while the sub-records use it.
    row_slot->sub_record(0)->word_40() = u32(block) + block->entry_offset(entry);
    // Raised only once the slot is filled, so after a failed creation it tells how many leading
    // slots hold finished sub-records.
    ++self->created_count();
}

Answer set_up() {
    constexpr Frame frame{56, 16, s0, s1, s2, s3, s4, s5, s6, s7, fp, ra};
    constexpr Ref<SetUpActor> self{s3};
    constexpr Int variant{s5}, f{s2}, slot{s0}, index{s1}, n{v0}, entry{v1}, v{s6};
    constexpr Ref<DataBlock> block{s4};
    constexpr Ref<Actor> row_slot{s7};  // self + 4 * slot
    constexpr Ref<SubRecordRow> row{fp};
    constexpr Int parameter_row{a1};

    ROUTINE(0x8012ED84, 17) {
        frame.open();
        self = a0;
        variant = self->variant();
        parameter_row = parameter_row_of[variant];  // read once, before the copy
        index = 0;
    copy_parameter:
        JOIN(0x8012EDC8, 8);
        // Parameter row 2, for example, copies halves 10 to 14 of the table to +0x60 through
        // +0x68.
        self->parameter(index) = parameter_rows[parameter_row * parameter_count + index];
        index = index + 1;
        if (index < s32(parameter_count)) goto copy_parameter;
        BLOCK(0x8012EDE8, 4);
        if (variant != 0) goto variant_not_0;
        BLOCK(0x8012EDF8, 2);
        // Variant 0 gives sub-record 1 this value as its second angle further down; the other
        // variants rest at 0.
        self->half_70() = -170;
        goto started;
    variant_not_0:
        BLOCK(0x8012EE00, 2);
        self->half_70() = 0;
    started:
        JOIN(0x8012EE08, 9);
        self->kind_active_byte() = 1;
        // Has to follow the copy, which fills this half. The value is then kept in s2 for all the
        // tests below, across the calls.
        f = self->variant_bits();
        // Moves the actor on to its working state before anything is created; the failure path at
        // the end overwrites this.
        ++self->main_state();
        block = resource_ptr_table[block_word];
        self->byte_0D() = 4;
        self->byte_0B() = 0;
        self->created_count() = 0;
        ENTRY(0x8012EE20, 3);
        // Bit 0 picks the table: P gives seven or twelve sub-records, Q three or seven. The
        // updater reads the same bit, so the two have to agree on its meaning.
        if ((f & VariantBit::bit_0) == 0) goto table_q;

        BLOCK(0x8012EE2C, 3);
        n = 7;
        if ((f & VariantBit::twelve_sub_records) == 0) goto store_table_p_count;
        BLOCK(0x8012EE38, 1);
        n = 12;
    store_table_p_count:
        JOIN(0x8012EE3C, 4);
        self->number_of_sub_records() = n;
        if (self->number_of_sub_records() == 0) goto extents;
        BLOCK(0x8012EE4C, 19);
        slot = 0;
        row_slot = self;
    next_table_p_slot:
        JOIN(0x8012EE98, 5);
        CALL(resident_8007AAE8(), 0x8012EEAC, 3);
        // A zero answer stops the set-up at once. The sub-records made so far stay in their slots,
        // and nothing after the loop runs.
        if (v0 == 0) goto failed;
        BLOCK(0x8012EEB8, 20);
        row_slot->sub_record(0) = v0;
        index = slot;
        // With seven sub-records, slots 0 to 2 use rows 0 to 2 and slots 3 to 6 use rows 4 to 7.
        // With twelve, slot and row are the same.
        if (slot < 3 || (f & VariantBit::twelve_sub_records) != 0) goto table_p_row;
        BLOCK(0x8012EF08, 1);
        index = slot + 1;  // row 3 only while bit 1 is set
    table_p_row:
        JOIN(0x8012EF0C, 26);
        row = row_table_p[index];
        fill_leading_fields(row_slot, row);
        entry = row->entry();
        // The cases go by row, not by slot, so with seven sub-records slot 3, which uses row 4,
        // does not get row 3's treatment.
        if (index == 0) goto row_0;
        BLOCK(0x8012EF74, 2);
        if (index == 1) goto row_1;
        BLOCK(0x8012EF7C, 2);
        if (index == 3) goto row_3;
        BLOCK(0x8012EF84, 2);
        if (index == 2) goto row_2;
        BLOCK(0x8012EF8C, 2);
        goto table_p_entry;
    row_0:
        BLOCK(0x8012EF94, 4);
        // Bits 4 to 7 choose among consecutive data entries for row 0, and bits 8 to 11 do so for
        // row 1: with f = 0x0241, row 0's entry rises by 4 and row 1's by 2. The limit handler
        // reads bits 4 to 7 as its mode.
        entry = entry + ((f >> 4) & 0xF);
        goto table_p_entry;
    row_1:
        BLOCK(0x8012EFA4, 4);
        entry = entry + ((f >> 8) & 0xF);
        goto table_p_entry;
    row_3:
        BLOCK(0x8012EFB4, 3);
        // Half a turn in 12-bit angle units. Row 3 then runs on into row 2's steps, so both get
        // byte +0x3F and the entry choice.
        row_slot->sub_record(0)->angle_0A() = 0x800;
    row_2:
        JOIN(0x8012EFC0, 5);
        row_slot->sub_record(0)->byte_3F() = 3;
        if ((f & SetUpBit::bit_2) == 0) goto table_p_entry;
        BLOCK(0x8012EFD4, 1);
        entry = entry + 1;
    table_p_entry:
        JOIN(0x8012EFD8, 14);
        store_entry_word(self, row_slot, block, entry);
        slot = slot + 1;
        // The sum is made on the plain address so that 4 means bytes, one pointer word. It has to
        // move together with slot.
        row_slot = u32(row_slot) + 4;
        if (slot < s32(self->number_of_sub_records())) goto next_table_p_slot;
        BLOCK(0x8012F010, 2);
        goto extents;

    table_q:
        BLOCK(0x8012F018, 3);
        n = 3;
        if ((f & SetUpBit::bit_2) == 0) goto store_table_q_count;
        BLOCK(0x8012F024, 1);
        n = 7;
    store_table_q_count:
        JOIN(0x8012F028, 4);
        self->number_of_sub_records() = n;
        if (self->number_of_sub_records() == 0) goto extents;
        BLOCK(0x8012F038, 22);
        slot = 0;
        row_slot = self;
    next_table_q_slot:
        JOIN(0x8012F090, 7);
        CALL(resident_8007AAE8(), 0x8012F0AC, 3);
        if (v0 == 0) goto failed;
        BLOCK(0x8012F0B8, 24);
        row_slot->sub_record(0) = v0;
        // Table Q has no row to skip, so the slot is the row number.
        row = row_table_q[slot];
        fill_leading_fields(row_slot, row);
        entry = row->entry();
        if (slot == 0) goto slot_0_entry;
        BLOCK(0x8012F118, 2);
        if (slot == 1) goto slot_1_entry;
        BLOCK(0x8012F120, 2);
        // Slots 3 and above take their row's entry unchanged.
        if (slot != 2) goto table_q_entry;
        BLOCK(0x8012F128, 5);
        row_slot->sub_record(0)->byte_3F() = 3;
        if ((f & SetUpBit::bit_2) == 0) goto table_q_entry;
        BLOCK(0x8012F13C, 1);
        entry = entry + 1;
        goto table_q_entry;
    slot_0_entry:
        BLOCK(0x8012F140, 2);
        entry = entry + ((f >> 4) & 0xF);
        goto table_q_entry;
    slot_1_entry:
        BLOCK(0x8012F148, 2);
        entry = entry + ((f >> 8) & 0xF);
    table_q_entry:
        JOIN(0x8012F150, 14);
        store_entry_word(self, row_slot, block, entry);
        slot = slot + 1;
        row_slot = u32(row_slot) + 4;
        if (slot < s32(self->number_of_sub_records())) goto next_table_q_slot;

    extents:
        BLOCK(0x8012F188, 9);
        self->extents(0) = 100;
        self->extents(1) = 200;
        self->extents(2) = 125;
        self->extents(3) = 250;
        // The angle goes to the sub-record whose third angle the updater reads when it builds the
        // special sub-records: 1 with bit 0 set, 0 without it. Changing the choice in one place
        // only would break that match.
        if ((f & SetUpBit::bit_3) == 0) goto variant_angles;
        BLOCK(0x8012F1AC, 3);
        if ((f & VariantBit::bit_0) == 0) goto sub_record_0_angle_0C;
        BLOCK(0x8012F1B8, 4);
        self->sub_record(1)->angle_0C() = 170;
        goto variant_angles;
    sub_record_0_angle_0C:
        BLOCK(0x8012F1C8, 3);
        self->sub_record(0)->angle_0C() = 170;
    variant_angles:
        JOIN(0x8012F1D4, 5);
        // The default for +0x6A, which place_side_parts uses below; variants 0 and 11 replace it,
        // so it has to be set before their cases.
        self->half_6A() = 735;
        if (variant == 0) goto variant_0;
        BLOCK(0x8012F1E8, 2);
        if (variant == 3) goto variant_3;
        BLOCK(0x8012F1F0, 2);
        if (variant == 11) goto variant_11;
        BLOCK(0x8012F1F8, 5);
        // Parameter 2 is also the angle limit, so for these variants the first angle starts at the
        // limit itself.
        self->sub_record(1)->angle_08() = self->parameter(2);  // +0x64
        goto mask_angle_08;
    variant_0:
        BLOCK(0x8012F20C, 16);
        self->half_6A() = 800;
        // Sub-records 2 and 3 get equal and opposite lengths in place of their row's values.
        // Variant 0 therefore needs variant bits that give more than three sub-records.
        self->sub_record(2)->length() = -800;
        self->sub_record(3)->length() = self->half_6A();
        self->sub_record(1)->angle_0A() = self->half_70();
        self->sub_record(1)->angle_08() = 240;
        goto mask_angle_08;
    variant_3:
        BLOCK(0x8012F24C, 4);
        self->sub_record(1)->angle_08() = -192;
        goto mask_angle_08;
    variant_11:
        BLOCK(0x8012F25C, 9);
        self->half_6A() = 734;
        self->sub_record(2)->length() = -734;
        self->sub_record(1)->angle_08() = 0;
    mask_angle_08:
        JOIN(0x8012F280, 55);
        // Brings the angle into 0 to 4095, as the limit handler does with its results: variant 3's
        // -192 becomes 3904.
        self->sub_record(1)->angle_08() = self->sub_record(1)->angle_08() & 0xFFF;
        CALL(side_parts_from_flags(self), 0x8012F35C, 2);
        // Angles, lengths and +0x6A must be final by now, since the side parts are placed from
        // them and the update after it builds the blocks and positions from the result.
        CALL(place_side_parts(self), 0x8012F364, 2);
        CALL(run_update_sub_records(self), 0x8012F36C, 6);
        self->half_6E() = 0;
        self->half_72() = 0;
        self->half_76() = 0;
        // Cleared before the companions are made, because the answer of one of those calls is
        // stored here.
        self->half_7A() = 0;
        CALL(spawn_indexed_actors(self), 0x8012F384, 3);
        // Variants 0 and 1 go through all the calls that follow, variant 2 skips the one whose
        // answer is kept, and variants from 3 up skip the group.
        if (variant >= 3) goto variant_argument;
        BLOCK(0x8012F390, 4);
        CALL(spawn_chain_actor(self), 0x8012F3A0, 3);
        if (variant >= 2) goto call_801312CC;
        BLOCK(0x8012F3AC, 4);
        CALL(spawn(self), 0x8012F3BC, 6);
        v = v0;
        self->half_7A() = v;
        // The low two bits name a sub-record, 1 to 3; with 0 there is none to mark, and the answer
        // stays unshifted.
        if ((v & 3) == 0) goto call_801312CC;
        BLOCK(0x8012F3D4, 7);
        // For v = 2 the half becomes 0x20 and sub-record 2 gets its two flag bits. The shift also
        // empties bit 1, which would otherwise make the swing and limit handlers return early.
        self->half_7A() = v << 4;
        self->sub_record(v & 3)->flag_byte() = self->sub_record(v & 3)->flag_byte() | 3;
    call_801312CC:
        JOIN(0x8012F3F0, 2);
        CALL(condition_flags(self), 0x8012F3F8);
    variant_argument:
        BLOCK(0x8012F3F8, 3);
        if (variant == 0) goto variant_0_argument;
        BLOCK(0x8012F404, 2);
        // Only variants 0 and 1 make the call, with 0 and 6 as the argument.
        if (variant != 1) goto type_by_progress;
        BLOCK(0x8012F40C, 4);
        a1 = 6;
        goto call_by_variant;
    variant_0_argument:
        BLOCK(0x8012F41C, 2);
        a1 = 0;
    call_by_variant:
        JOIN(0x8012F424, 4);
        CALL(resident_8004CBD8(self, a1), 0x8012F434);
    type_by_progress:
        BLOCK(0x8012F434, 5);
        // Only variant 0 with this progress value is switched to type 5, the highest type the
        // dispatcher accepts; in other cases the type is not written here.
        if (progress_800BF89C != 2 || variant != 0) goto finish;
        BLOCK(0x8012F448, 3);
        self->type() = 5;
    finish:
        JOIN(0x8012F454, 4);
        // Cleared after the calls above, so nothing they leave in these two bytes reaches the
        // first working pass.
        self->flag_29() = 0;
        self->byte_2B() = 0;
        goto back;

    failed:
        BLOCK(0x8012F464, 1);
        // Replaces the working state set near the start, so later frames take the dispatcher's
        // per-actor step and no handler runs on an incomplete row.
        self->main_state() = Life::per_actor_step;
    back:
        JOIN(0x8012F468, 11);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_d::composite

BODY(stage_d, func_8012ED84, stage_d::composite::set_up());
