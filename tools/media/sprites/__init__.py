"""Everything that goes into the atlas, one module for each subject."""
