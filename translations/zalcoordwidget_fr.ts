<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Mgrs</name>
    <message>
        <source>Pos X</source>
        <translation>Abscisse</translation>
    </message>
    <message>
        <source>Pos Y</source>
        <translation>Ordonnée</translation>
    </message>
    <message>
        <source>Grid square</source>
        <translation>Carré de grille</translation>
    </message>
    <message>
        <source>The 100 km square of the reference: zone, latitude band and two square letters</source>
        <translation>Le carré de 100 km de la référence&#xa0;: zone, bande de latitude et deux lettres de carré</translation>
    </message>
    <message>
        <source>Digits of the easting within the grid square; a shorter entry is completed with zeros</source>
        <translation>Chiffres de l’abscisse dans le carré de grille ; une saisie plus courte est complétée par des zéros</translation>
    </message>
    <message>
        <source>Digits of the northing within the grid square; a shorter entry is completed with zeros</source>
        <translation>Chiffres de l’ordonnée dans le carré de grille ; une saisie plus courte est complétée par des zéros</translation>
    </message>
    <message>
        <source>Back to the default position</source>
        <translation>Revenir à la position par défaut</translation>
    </message>
    <message>
        <source>Reset to the default position</source>
        <translation>Réinitialiser à la position par défaut</translation>
    </message>
    <message>
        <source>Shows the default position again, or empties the fields when there is none</source>
        <translation>Affiche de nouveau la position par défaut, ou vide les champs s’il n’y en a pas</translation>
    </message>
    <message>
        <source>Easting, %1 digits</source>
        <translation>Abscisse, %1 chiffres</translation>
    </message>
    <message>
        <source>Northing, %1 digits</source>
        <translation>Ordonnée, %1 chiffres</translation>
    </message>
    <message>
        <source>Not a valid easting: &quot;%1&quot;</source>
        <translation>Abscisse non valide&#xa0;: «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Not a valid northing: &quot;%1&quot;</source>
        <translation>Ordonnée non valide&#xa0;: «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Input refused: the field takes up to %1 digits</source>
        <translation>Saisie refusée&#xa0;: le champ accepte jusqu’à %1 chiffres</translation>
    </message>
</context>
<context>
    <name>Wgs84</name>
    <message>
        <source>Lat:</source>
        <translation>Lat.&#xa0;:</translation>
    </message>
    <message>
        <source>Lon:</source>
        <translation>Long.&#xa0;:</translation>
    </message>
    <message>
        <source>Latitude in degrees</source>
        <translation>Latitude en degrés</translation>
    </message>
    <message>
        <source>Decimal degrees from -90 to 90, north positive</source>
        <translation>Degrés décimaux de -90 à 90, nord positif</translation>
    </message>
    <message>
        <source>Longitude in degrees</source>
        <translation>Longitude en degrés</translation>
    </message>
    <message>
        <source>Decimal degrees from -180 to 180, east positive</source>
        <translation>Degrés décimaux de -180 à 180, est positif</translation>
    </message>
    <message>
        <source>Back to the default position</source>
        <translation>Revenir à la position par défaut</translation>
    </message>
    <message>
        <source>Reset to the default position</source>
        <translation>Réinitialiser à la position par défaut</translation>
    </message>
    <message>
        <source>Shows the default position again, or empties the fields when there is none</source>
        <translation>Affiche de nouveau la position par défaut, ou vide les champs s’il n’y en a pas</translation>
    </message>
    <message>
        <source>Not a valid latitude: &quot;%1&quot;</source>
        <translation>Latitude non valide&#xa0;: «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Not a valid longitude: &quot;%1&quot;</source>
        <translation>Longitude non valide&#xa0;: «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Input refused: the field takes degrees from -90 to 90</source>
        <translation>Saisie refusée&#xa0;: le champ accepte des degrés de -90 à 90</translation>
    </message>
    <message>
        <source>Input refused: the field takes degrees from -180 to 180</source>
        <translation>Saisie refusée&#xa0;: le champ accepte des degrés de -180 à 180</translation>
    </message>
</context>
<context>
    <name>ZalCoordWidget::ZalCoordWidget</name>
    <message>
        <source>MGRS: %1
lat/lon: %2/%3</source>
        <translation>MGRS&#xa0;: %1
lat./long.&#xa0;: %2/%3</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>No position</source>
        <translation>Aucune position</translation>
    </message>
</context>
</TS>
