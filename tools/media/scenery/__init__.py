"""Full-screen art: battle backgrounds, the title scene, the maps and the guide pages."""
