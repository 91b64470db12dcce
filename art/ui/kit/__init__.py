"""The interface-art kit: `from ui.kit import *` brings in all of it."""

from . import icons_goods, icons_signs, icons_war  # they fill the icon library
from .icons_goods import arena_emblem, glory_emblem
from .frames import *
from .icons import ICONS, drawn, finish, icon, part
from .lettering import bitmap_font, letters, text_width, title
from .materials import *
from .motifs import *
from .sheets import images, sheet
from .drawing import *
