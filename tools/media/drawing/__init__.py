"""The shared drawing vocabulary: colours, SVG shapes and the sprite record."""
