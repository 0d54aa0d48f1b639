// Sets one segment of the status display's gauge lit or unlit. The code is one routine whose tails are shared
// between its paths, so it stands as three bodies and an entry at the shared clear tail.
#include "overlays/stage-n/status-display/gauge.h"
#include "runtime/blocks.h"

namespace stage_n::status_display {
namespace {

constexpr u32 unlit_mask = 0xFE;
/// From the list's address to the flag byte of the entry numbered by the segment, and of the one after it.
constexpr s32 own_entry_offset = 4 + 6, next_entry_offset = 4 + 8 + 6;
constexpr Address entry_4_flag = 0x80111B16, entry_5_flag = 0x80111B1E;  // the double segment's entries
/// Within the lower segments' set path: the flag byte's address is summed there and its bit set.
constexpr Address set_flag_tail = 0x80109E40;

Cell<u8> flag_byte(const Int& address) { return address.table<u8>()[0]; }

Answer switch_gauge_segment_body() {
    constexpr Int segment{a0}, lit{a1}, list{v0}, flag_at{v1}, flag{v0};
    constexpr Int entry_4_byte{v1}, entry_5_byte{a0};  // the double segment's two bytes, entry 5's over the index

    ROUTINE(0x80109E20, 3) {
        if (s32(segment) >= double_segment) {
            v0 = double_segment;
            goto upper_segments;
        }
        BLOCK(0x80109E2C, 2);
        list = segment_list_upper;
        if (lit == 0) goto clear_lower;
        BLOCK(0x80109E34, 9);
        list = hud_segment_list;
        flag_at = segment * 8 + own_entry_offset;
        flag_at = list + flag_at;
        flag = flag_byte(flag_at);
        flag = flag | lit_bit;
        flag_byte(flag_at) = flag;
        return ret();

    clear_lower:
        BLOCK(0x80109E58, 4);
        list = hud_segment_list;
        flag_at = segment * 8 + own_entry_offset;
        goto clear_tail;

    upper_segments:
        BLOCK(0x80109E68, 2);
        if (segment != v0) goto above_double;
        BLOCK(0x80109E70, 2);
        list = segment_list_upper;
        if (lit == 0) goto unlit_double;
        BLOCK(0x80109E78, 5);
        list = hud_segment_list;
        entry_4_byte = Cell<u8>{entry_4_flag};
        entry_5_byte = Cell<u8>{entry_5_flag};
        entry_4_byte = entry_4_byte | lit_bit;
        entry_5_byte = entry_5_byte | lit_bit;
    store_double:
        JOIN(0x80109E8C, 3);
        Cell<u8>{entry_4_flag} = entry_4_byte;
        Cell<u8>{entry_5_flag} = entry_5_byte;
        return ret();

    unlit_double:
        BLOCK(0x80109E98, 6);
        list = hud_segment_list;
        entry_4_byte = Cell<u8>{entry_4_flag};
        entry_4_byte = entry_4_byte & unlit_mask;
        entry_5_byte = Cell<u8>{entry_5_flag};
        entry_5_byte = entry_5_byte & unlit_mask;
        goto store_double;

    above_double:
        BLOCK(0x80109EB0, 2);
        list = segment_list_upper;
        if (lit == 0) goto clear_upper;
        BLOCK(0x80109EB8, 4);
        list = hud_segment_list;
        flag_at = segment * 8 + next_entry_offset;
        return jump_to(set_flag_tail);

    clear_upper:
        BLOCK(0x80109EC8, 9);
        list = hud_segment_list;
        flag_at = segment * 8 + next_entry_offset;
    clear_tail:
        ENTRY(0x80109ED4, 6);  // the lower segments' clear path enters here
        flag_at = flag_at + list;
        flag = flag_byte(flag_at);
        flag = flag & unlit_mask;
        flag_byte(flag_at) = flag;
        return ret();
    }
}

}  // namespace
}  // namespace stage_n::status_display

BODY(stage_n, func_80109E20, stage_n::status_display::switch_gauge_segment_body());
