// Moves of the blended colour rows back onto the live rows, linked at depth bands among the cued faces: the farther
// the band, the higher the number of the copy that it brings back.
#include "game/game.h"
#include "game/packets.h"

namespace stage_z::model_drawing {
namespace {

/// A primitive that moves a rectangle of video memory.
struct RectMove : Packet {
    static constexpr u32 size = 24;
};

// Band n links at slot 256 + 48 * n, so band 0 goes to slot 256 and band 15 to slot 976. Slot 2047
// takes one more pair of moves after the loop.
constexpr int band_count = 16, first_band_slot = 256, band_slots = 48, last_slot = 2047;
constexpr int copies_x = 640, copy_width = 16, last_copy_x = 880;
// The heights equal the numbers of lines that build_blended_copies writes for each block, 256 -
// 178 = 78 and 512 - 436 = 76. They have to change together, or a move would take lines that were
// never blended or miss some live ones.
constexpr int first_rows_x = 752, first_rows_y = 178, first_copy_y = 256, first_height = 78;
constexpr int second_rows_x = 560, second_rows_y = 436, second_copy_y = 384, second_height = 76;

constexpr LocalRecord<VramRect> source{16};
constexpr Ref<RectMove> first_move{s0}, second_move{s2};

// Fills the one stack rectangle that both moves share, so the loop has to call it again before
// each setup call. The y and the height pick the block of rows, the x picks the copy.
void take_copy(int x, int y, int height) {
    source->y() = y;
    source->width() = copy_width;
    source->x() = x;
    source->height() = height;
}

Call move_first_rows() { return resident_setup_rect_primitive(first_move, source, first_rows_x, first_rows_y); }
Call move_second_rows() { return resident_setup_rect_primitive(second_move, source, second_rows_x, second_rows_y); }

Answer link_band_moves() {
    constexpr Frame frame{64, 24, s4, fp, s3, s7, s5, ra, s6, s2, s1, s0};
    constexpr Int band{s4}, slot_offset{s5}, source_x{s6}, band_times_3{s1}, rounded{v0};

    STORES(0x801351E0, 0x801351E8, 0x801351F0, 0x801351FC, 0x80135204, 0x8013520C, 0x80135210, 0x80135214, 0x80135218,
           0x8013521C, 0x80135254, 0x8013525C, 0x80135264, 0x80135268, 0x80135284, 0x8013529C, 0x801352B0, 0x801352C8,
           0x801352D0, 0x801352D8, 0x801352E0, 0x801352F8, 0x80135314, 0x80135330, 0x8013535C, 0x80135364, 0x80135368,
           0x8013536C, 0x8013539C, 0x801353B0, 0x801353C4, 0x801353CC, 0x801353D4, 0x801353D8, 0x801353E0, 0x80135400,
           0x8013540C, 0x80135418);
    ROUTINE(0x801351DC, 17) {
        frame.open();
        band = 0;
        fp = prim_buffer_page, s3 = 0x00FFFFFF, s7 = 0xFF000000;
        slot_offset = 4 * first_band_slot;
        do {
            JOIN(0x80135220, 4);
            // Band 5 gives 15, shifted to 60 and masked to 48, so x is 688, copy 3; band 4 gives
            // 48 and shares that copy. Band 15 gives 180, masked to 176, so x is 816, copy 11.
            // Copy 15, at 640 + 15 * 16 = 880, is left to the pair after the loop.
            rounded = band_times_3 = band * 2 + band;
            if (band_times_3 < 0) {
                BLOCK(0x80135230, 1);
                rounded = band_times_3 + 3;
            }
            JOIN(0x80135234, 16);
            // The copy is (3 * band) / 4, the quotient truncated.
            source_x = ((rounded << 2) & 0xF0) + copies_x;
            first_move = prim_buffer_ptr;
            take_copy(source_x, first_copy_y, first_height);
            CALL(move_first_rows(), 0x80135274, 28);
            {
                const u32 slot = ot_base_ptr + slot_offset;
                second_move = first_move + RectMove::size;
                prim_buffer_ptr = second_move;
                link_packet_masked(first_move, Cell<u32>{slot});
            }
            take_copy(source_x, second_copy_y, second_height);
            CALL(move_second_rows(), 0x801352E4, 20);
            ++band;
            {
                // slot_offset moves on only after this link, so both moves of a band go into the
                // same slot.
                const u32 slot = ot_base_ptr + slot_offset;
                prim_buffer_ptr = first_move + 2 * RectMove::size;
                link_packet_masked(second_move, Cell<u32>{slot});
            }
            slot_offset = slot_offset + 4 * band_slots;
        } while (band < band_count);

        BLOCK(0x80135334, 17);
        // The loop's registers are reused from here: s4 was band and s6 was source_x, and further
        // down s5 and s1 replace slot_offset and band_times_3. None of these names holds its loop
        // value any more.
        s3 = 0x00FFFFFF, s7 = last_copy_x, s6 = copy_width, s4 = prim_buffer_page;
        first_move = prim_buffer_ptr;
        source->y() = first_copy_y;
        source->x() = last_copy_x;
        source->width() = copy_width;
        source->height() = first_height;
        CALL(move_first_rows(), 0x80135378, 27);
        second_move = first_move + RectMove::size;
        s5 = ordering_table_page, s1 = 0xFF000000;
        t0 = ot_base_ptr;
        prim_buffer_ptr = second_move;
        link_packet_masked(first_move, ordering_slot(t0, last_slot));
        source->y() = second_copy_y;
        source->x() = last_copy_x;
        source->width() = copy_width;
        source->height() = second_height;
        CALL(move_second_rows(), 0x801353E4, 26);
        {
            const Cell<u32> slot = ordering_slot(last_slot);
            // A tag holds the packet's length in its top byte and the next packet's address in its
            // low 24 bits. The move has to take over the slot's old address before the slot is
            // pointed at the move, or the rest of the list would be lost.
            const u32 top_byte = second_move->tag() & 0xFF000000;
            second_move->tag() = top_byte | (slot & 0x00FFFFFF);
            prim_buffer_ptr = first_move + 2 * RectMove::size;
            slot = (slot & 0xFF000000) | (word(second_move) & 0x00FFFFFF);
        }
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_z::model_drawing

BODY(stage_z, func_801351DC, model_drawing::link_band_moves());
