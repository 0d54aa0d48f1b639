// Draws the menu screens' picture and a menu's two items.
#include "flow/variant/variant_record.h"
#include "game/packets.h"
#include "game/resources.h"

namespace flow_variant {
namespace menu_drawing {

/// The picture is built from two sprites, each followed by a 12-byte packet.
struct PictureSprite {
    // packet_a3 is passed as the fourth argument of resident_80083DE0(), which builds the packet
    // that goes with the sprite.
    int x, width, packet_a3;
};

// Four bytes, built on the stack by draw_item() and passed by address.
struct StyleRecord : Record {
    FIELD(u8, shade, 0)
    FIELD(u8, byte_1, 1)
    FIELD(u16, halfword_2, 2)
};

// The two sprites meet at x 256 and together cover 0 to 319, so a change to the first width must
// be matched in the second x.
constexpr PictureSprite first_sprite{0, 256, 154}, second_sprite{256, 64, 156};
constexpr int colour_table_word = 0x7FE8, sprite_y = -8, sprite_height = 240;
// The number of a set's first item. The second item is the next number, so the sets use 142 and
// 143, and 144 and 145.
constexpr int first_set_item_number = 142, second_set_item_number = 144;
constexpr int first_item_x = 90, second_item_x = 230, item_y = 180, style_byte_1 = 4, shade_80 = 80;
constexpr int argument_176 = 176, argument_4 = 4;  // for resident_8007E998

constexpr Table<s16> values_80107704{0x80107704};  // by item set, then by shade choice
constexpr int first_resource = 0;

template <class P>
Ptr<P> take_packet() {
    // The old buffer pointer becomes the packet and the pointer moves past it, so packets lie in
    // memory in the order they are taken.
    const Address packet = prim_buffer_ptr;
    prim_buffer_ptr = packet + P::size;
    return Ptr<P>{packet};
}

// Everything in the picture goes into this one slot, so the order of linking alone decides the
// order of drawing.
Cell<u32> slot_2047() { return ordering_slot(last_slot); }

void draw_sprite(PictureSprite values) {
    const Ptr<SpritePacket> sprite = take_packet<SpritePacket>();
    sprite->command() = gpu::sprite | gpu::raw_texture;
    sprite->point()->x() = values.x;
    // Starting at -8 with a height of 240, the sprite covers lines -8 to 231.
    sprite->point()->y() = sprite_y;
    sprite->u() = 0;
    sprite->v() = 0;
    sprite->palette() = colour_table_word;
    sprite->width() = values.width;
    sprite->height() = sprite_height;
    link_packet(sprite, slot_2047());
}

/// Each sprite's 12-byte packet is linked after it, so the last one heads the slot's list.
Answer draw_menu_picture() {
    constexpr Frame frame{64, 24, s0, s1, s2, s3, s4, s5, s6, s7, fp, ra};
    constexpr Ref<ModePacket> packet{s0};

    ROUTINE(0x80106690, 45) {
        frame.open();
        draw_sprite(first_sprite);
        packet = take_packet<ModePacket>();
        CALL(resident_80083DE0(packet, 0, 0, first_sprite.packet_a3, 0), 0x80106744, 37);
        // Linking puts a packet at the head of the list, so this one must follow its sprite to be
        // processed before it. The finished list runs: packet 156, second sprite, packet 154,
        // first sprite. Linking a packet ahead of its sprite would pair it with the wrong one.
        link_packet(packet.get(), slot_2047());
        draw_sprite(second_sprite);
        packet = take_packet<ModePacket>();
        CALL(resident_80083DE0(packet, 0, 0, second_sprite.packet_a3, 0), 0x801067D8, 19);
        link_packet(packet.get(), slot_2047());
        return frame.ret();
    }
}

// Fills two records in the caller's frame, at 16 and 24, and returns the call for the caller's
// CALL to make. Both items reuse the same records, so the first call must be made before the
// second item is prepared.
Call draw_item(int x, int item_number, int shade) {
    constexpr LocalRecord<StyleRecord> style{16};
    constexpr LocalRecord<ShortVector> position{24};

    position->x() = x;
    position->y() = item_y;
    position->z() = 0;
    position->half_06() = 0;
    style->shade() = shade;
    style->byte_1() = style_byte_1;
    style->halfword_2() = 0;
    return resident_8007E1B8(position, resident_80017334[item_number], resource_ptr_table[first_resource], style);
}

/// Gives one item the shade 80 and the other 0, by the shade choice.
Answer draw_menu_items() {
    constexpr Frame frame{72, 32, s0, s1, s2, s3, s4, s5, s6, s7, ra};
    constexpr Int item_set{a0}, shade_choice{a1}, first_item_number{s0}, first_shade{s1}, second_shade{s2};

    ROUTINE(0x80106824, 13) {
        frame.open();
        if (item_set == first_menu_items) {
            BLOCK(0x80106858, 3);
            first_item_number = first_set_item_number;
        } else {
            BLOCK(0x80106864, 2);
            first_item_number = second_set_item_number;
        }
        JOIN(0x8010686C, 2);
        // show_menu() passes 0 when the first item is selected, so the selected item gets shade 0
        // and the other 80.
        if (shade_choice != 0) {
            BLOCK(0x80106874, 3);
            first_shade = shade_80, second_shade = 0;
        } else {
            BLOCK(0x80106880, 1);
            first_shade = 0, second_shade = shade_80;
        }
        JOIN(0x80106884, 12);
        // Each item set has two entries: set 1 with shade choice 0 reads entry 2. item_set and
        // shade_choice are in argument registers that calls may overwrite, so they are used up
        // here, before the first call.
        CALL(resident_8007E998(values_80107704[2 * item_set + shade_choice], argument_176, argument_4), 0x801068B4, 20);
        CALL(draw_item(first_item_x, first_item_number, first_shade), 0x80106904, 15);
        CALL(draw_item(second_item_x, first_item_number + 1, second_shade), 0x80106940, 11);
        return frame.ret();
    }
}

}  // namespace menu_drawing
}  // namespace flow_variant

BODY(flow_variant, func_80106690, menu_drawing::draw_menu_picture());
BODY(flow_variant, func_80106824, menu_drawing::draw_menu_items());
