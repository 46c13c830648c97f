<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>Dms</name>
    <message>
        <source>Latitude degrees</source>
        <translation>خط العرض، الدرجات</translation>
    </message>
    <message>
        <source>Whole degrees of latitude, 0 to 90</source>
        <translation>درجات العرض الصحيحة، من 0 إلى 90</translation>
    </message>
    <message>
        <source>Latitude minutes</source>
        <translation>خط العرض، الدقائق</translation>
    </message>
    <message>
        <source>Whole minutes of latitude, 0 to 59</source>
        <translation>دقائق العرض الصحيحة، من 0 إلى 59</translation>
    </message>
    <message>
        <source>Latitude seconds</source>
        <translation>خط العرض، الثواني</translation>
    </message>
    <message>
        <source>Seconds of latitude below 60, up to 2 decimals</source>
        <translation>ثواني العرض أقل من 60 بما لا يزيد على منزلتين عشريتين</translation>
    </message>
    <message>
        <source>Latitude hemisphere</source>
        <translation>خط العرض، نصف الكرة</translation>
    </message>
    <message>
        <source>North or south of the equator</source>
        <translation>شمال خط الاستواء أو جنوبه</translation>
    </message>
    <message>
        <source>N</source>
        <translation>ش</translation>
    </message>
    <message>
        <source>S</source>
        <translation>ج</translation>
    </message>
    <message>
        <source>Longitude degrees</source>
        <translation>خط الطول، الدرجات</translation>
    </message>
    <message>
        <source>Whole degrees of longitude, 0 to 180</source>
        <translation>درجات الطول الصحيحة، من 0 إلى 180</translation>
    </message>
    <message>
        <source>Longitude minutes</source>
        <translation>خط الطول، الدقائق</translation>
    </message>
    <message>
        <source>Whole minutes of longitude, 0 to 59</source>
        <translation>دقائق الطول الصحيحة، من 0 إلى 59</translation>
    </message>
    <message>
        <source>Longitude seconds</source>
        <translation>خط الطول، الثواني</translation>
    </message>
    <message>
        <source>Seconds of longitude below 60, up to 2 decimals</source>
        <translation>ثواني الطول أقل من 60 بما لا يزيد على منزلتين عشريتين</translation>
    </message>
    <message>
        <source>Longitude hemisphere</source>
        <translation>خط الطول، نصف الكرة</translation>
    </message>
    <message>
        <source>East or west of Greenwich</source>
        <translation>شرق غرينتش أو غربه</translation>
    </message>
    <message>
        <source>E</source>
        <translation>ق</translation>
    </message>
    <message>
        <source>W</source>
        <translation>غ</translation>
    </message>
    <message>
        <source>Back to the default position</source>
        <translation>العودة إلى الموقع الافتراضي</translation>
    </message>
    <message>
        <source>Reset to the default position</source>
        <translation>إعادة التعيين إلى الموقع الافتراضي</translation>
    </message>
    <message>
        <source>Shows the default position again, or empties the fields when there is none</source>
        <translation>يعرض الموقع الافتراضي مجددًا، أو يُفرغ الحقول إذا لم يوجد</translation>
    </message>
    <message>
        <source>Minutes of latitude below 60, up to %1 decimals</source>
        <translation>دقائق العرض أقل من 60 بما لا يزيد على %1 منازل عشرية</translation>
    </message>
    <message>
        <source>Minutes of longitude below 60, up to %1 decimals</source>
        <translation>دقائق الطول أقل من 60 بما لا يزيد على %1 منازل عشرية</translation>
    </message>
    <message>
        <source>Not a valid number of degrees: &quot;%1&quot;</source>
        <translation>عدد درجات غير صالح: «%1»</translation>
    </message>
    <message>
        <source>Not a valid number of minutes: &quot;%1&quot;</source>
        <translation>عدد دقائق غير صالح: «%1»</translation>
    </message>
    <message>
        <source>Not a valid number of seconds: &quot;%1&quot;</source>
        <translation>عدد ثوانٍ غير صالح: «%1»</translation>
    </message>
    <message>
        <source>Input refused: the field takes whole minutes from 0 to 59</source>
        <translation>رُفض الإدخال: يقبل الحقل دقائق صحيحة من 0 إلى 59</translation>
    </message>
    <message>
        <source>Input refused: the field takes minutes below 60, up to %1 decimals</source>
        <translation>رُفض الإدخال: يقبل الحقل دقائق أقل من 60 بما لا يزيد على %1 منازل عشرية</translation>
    </message>
    <message>
        <source>Input refused: the field takes seconds below 60, up to %1 decimals</source>
        <translation>رُفض الإدخال: يقبل الحقل ثواني أقل من 60 بما لا يزيد على %1 منازل عشرية</translation>
    </message>
    <message>
        <source>Input refused: the field takes whole degrees from 0 to %1</source>
        <translation>رُفض الإدخال: يقبل الحقل درجات صحيحة من 0 إلى %1</translation>
    </message>
</context>
<context>
    <name>Mgrs</name>
    <message>
        <source>Pos X</source>
        <translation>الإحداثي الشرقي</translation>
    </message>
    <message>
        <source>Pos Y</source>
        <translation>الإحداثي الشمالي</translation>
    </message>
    <message>
        <source>Grid square</source>
        <translation>مربع الشبكة</translation>
    </message>
    <message>
        <source>The 100 km square of the reference: zone, latitude band and two square letters</source>
        <translation>مربع الـ 100 كم في الإحداثية: المنطقة ونطاق العرض وحرفا المربع</translation>
    </message>
    <message>
        <source>Digits of the easting within the grid square; a shorter entry is completed with zeros</source>
        <translation>أرقام الإحداثي الشرقي داخل مربع الشبكة؛ يُكمَّل الإدخال الأقصر بأصفار</translation>
    </message>
    <message>
        <source>Digits of the northing within the grid square; a shorter entry is completed with zeros</source>
        <translation>أرقام الإحداثي الشمالي داخل مربع الشبكة؛ يُكمَّل الإدخال الأقصر بأصفار</translation>
    </message>
    <message>
        <source>Back to the default position</source>
        <translation>العودة إلى الموقع الافتراضي</translation>
    </message>
    <message>
        <source>Reset to the default position</source>
        <translation>إعادة التعيين إلى الموقع الافتراضي</translation>
    </message>
    <message>
        <source>Shows the default position again, or empties the fields when there is none</source>
        <translation>يعرض الموقع الافتراضي مجددًا، أو يُفرغ الحقول إذا لم يوجد</translation>
    </message>
    <message>
        <source>Easting, %1 digits</source>
        <translation>الإحداثي الشرقي، %1 أرقام</translation>
    </message>
    <message>
        <source>Northing, %1 digits</source>
        <translation>الإحداثي الشمالي، %1 أرقام</translation>
    </message>
    <message>
        <source>Not a valid easting: &quot;%1&quot;</source>
        <translation>إحداثي شرقي غير صالح: «%1»</translation>
    </message>
    <message>
        <source>Not a valid northing: &quot;%1&quot;</source>
        <translation>إحداثي شمالي غير صالح: «%1»</translation>
    </message>
    <message>
        <source>Input refused: the field takes up to %1 digits</source>
        <translation>رُفض الإدخال: يقبل الحقل %1 أرقام كحد أقصى</translation>
    </message>
</context>
<context>
    <name>Utm</name>
    <message>
        <source>UTM zone</source>
        <translation>منطقة UTM</translation>
    </message>
    <message>
        <source>UTM zone from 1 to 60, or UPS in the polar regions</source>
        <translation>منطقة UTM من 1 إلى 60، أو UPS في المناطق القطبية</translation>
    </message>
    <message>
        <source>Hemisphere</source>
        <translation>نصف الكرة</translation>
    </message>
    <message>
        <source>Northern or southern hemisphere</source>
        <translation>نصف الكرة الشمالي أو الجنوبي</translation>
    </message>
    <message>
        <source>N</source>
        <translation>ش</translation>
    </message>
    <message>
        <source>S</source>
        <translation>ج</translation>
    </message>
    <message>
        <source>Easting in metres</source>
        <translation>الإحداثي الشرقي بالأمتار</translation>
    </message>
    <message>
        <source>Metres east: six digits in a UTM zone, seven in UPS</source>
        <translation>أمتار نحو الشرق: ستة أرقام في منطقة UTM، وسبعة في UPS</translation>
    </message>
    <message>
        <source>Northing in metres</source>
        <translation>الإحداثي الشمالي بالأمتار</translation>
    </message>
    <message>
        <source>Metres north, up to seven digits</source>
        <translation>أمتار نحو الشمال، سبعة أرقام كحد أقصى</translation>
    </message>
    <message>
        <source>Back to the default position</source>
        <translation>العودة إلى الموقع الافتراضي</translation>
    </message>
    <message>
        <source>Reset to the default position</source>
        <translation>إعادة التعيين إلى الموقع الافتراضي</translation>
    </message>
    <message>
        <source>Shows the default position again, or empties the fields when there is none</source>
        <translation>يعرض الموقع الافتراضي مجددًا، أو يُفرغ الحقول إذا لم يوجد</translation>
    </message>
    <message>
        <source>Not a valid zone: &quot;%1&quot;</source>
        <translation>منطقة غير صالحة: «%1»</translation>
    </message>
    <message>
        <source>Input refused: the field takes zones from 1 to 60, or UPS</source>
        <translation>رُفض الإدخال: يقبل الحقل المناطق من 1 إلى 60 أو UPS</translation>
    </message>
    <message>
        <source>Input refused: the field takes whole metres, up to %1 digits</source>
        <translation>رُفض الإدخال: يقبل الحقل أمتارًا صحيحة بما لا يزيد على %1 أرقام</translation>
    </message>
    <message>
        <source>Not a valid easting: &quot;%1&quot;</source>
        <translation>إحداثي شرقي غير صالح: «%1»</translation>
    </message>
    <message>
        <source>Not a valid northing: &quot;%1&quot;</source>
        <translation>إحداثي شمالي غير صالح: «%1»</translation>
    </message>
</context>
<context>
    <name>Wgs84</name>
    <message>
        <source>Lat:</source>
        <translation>العرض:</translation>
    </message>
    <message>
        <source>Lon:</source>
        <translation>الطول:</translation>
    </message>
    <message>
        <source>Latitude in degrees</source>
        <translation>خط العرض بالدرجات</translation>
    </message>
    <message>
        <source>Decimal degrees from -90 to 90, north positive</source>
        <translation>درجات عشرية من -90 إلى 90، الشمال موجب</translation>
    </message>
    <message>
        <source>Longitude in degrees</source>
        <translation>خط الطول بالدرجات</translation>
    </message>
    <message>
        <source>Decimal degrees from -180 to 180, east positive</source>
        <translation>درجات عشرية من -180 إلى 180، الشرق موجب</translation>
    </message>
    <message>
        <source>Back to the default position</source>
        <translation>العودة إلى الموقع الافتراضي</translation>
    </message>
    <message>
        <source>Reset to the default position</source>
        <translation>إعادة التعيين إلى الموقع الافتراضي</translation>
    </message>
    <message>
        <source>Shows the default position again, or empties the fields when there is none</source>
        <translation>يعرض الموقع الافتراضي مجددًا، أو يُفرغ الحقول إذا لم يوجد</translation>
    </message>
    <message>
        <source>Not a valid latitude: &quot;%1&quot;</source>
        <translation>خط عرض غير صالح: «%1»</translation>
    </message>
    <message>
        <source>Not a valid longitude: &quot;%1&quot;</source>
        <translation>خط طول غير صالح: «%1»</translation>
    </message>
    <message>
        <source>Input refused: the field takes degrees from -90 to 90</source>
        <translation>رُفض الإدخال: يقبل الحقل درجات من -90 إلى 90</translation>
    </message>
    <message>
        <source>Input refused: the field takes degrees from -180 to 180</source>
        <translation>رُفض الإدخال: يقبل الحقل درجات من -180 إلى 180</translation>
    </message>
</context>
<context>
    <name>ZalCoordTrans</name>
    <message>
        <source>The text is empty.</source>
        <translation>النص فارغ.</translation>
    </message>
    <message>
        <source>The text is no position in any notation known here.</source>
        <translation>النص ليس موقعًا بأي صيغة معروفة هنا.</translation>
    </message>
    <message>
        <source>A single number or coordinate is no position: latitude and longitude are both needed.</source>
        <translation>الرقم الواحد أو الإحداثي الواحد ليس موقعًا: يلزم خط العرض وخط الطول معًا.</translation>
    </message>
    <message>
        <source>It is not clear where the latitude ends and the longitude begins.</source>
        <translation>ليس واضحًا أين ينتهي خط العرض ويبدأ خط الطول.</translation>
    </message>
    <message>
        <source>The text gives two latitudes or two longitudes.</source>
        <translation>يذكر النص خطَّي عرض أو خطَّي طول.</translation>
    </message>
    <message>
        <source>The latitude lies beyond 90°.</source>
        <translation>خط العرض يتجاوز 90°.</translation>
    </message>
    <message>
        <source>The longitude lies beyond 180°.</source>
        <translation>خط الطول يتجاوز 180°.</translation>
    </message>
    <message>
        <source>Minutes and seconds must be less than 60.</source>
        <translation>يجب أن تكون الدقائق والثواني أقل من 60.</translation>
    </message>
    <message>
        <source>A number has both a sign and a hemisphere letter.</source>
        <translation>للرقم إشارة وحرف نصف كرة في آن واحد.</translation>
    </message>
    <message>
        <source>The comma could be a decimal comma or separate two numbers.</source>
        <translation>قد تكون الفاصلة فاصلة عشرية أو فاصلًا بين رقمين.</translation>
    </message>
    <message>
        <source>The easting and the northing of the MGRS reference have different numbers of digits.</source>
        <translation>للإحداثي الشرقي والإحداثي الشمالي في إحداثية MGRS أعداد أرقام مختلفة.</translation>
    </message>
    <message>
        <source>The MGRS reference names a grid square, not a position: its digits are missing.</source>
        <translation>تسمّي إحداثية MGRS مربع شبكة لا موقعًا: أرقامها مفقودة.</translation>
    </message>
    <message>
        <source>The MGRS reference names no place.</source>
        <translation>لا تدل إحداثية MGRS على أي مكان.</translation>
    </message>
    <message>
        <source>The UTM easting or northing lies outside its zone or latitude band.</source>
        <translation>الإحداثي الشرقي أو الشمالي في UTM يقع خارج منطقته أو نطاق عرضه.</translation>
    </message>
    <message>
        <source>S can be the latitude band S or the southern hemisphere, and the northing fits both: the two places lie about 10 000 km apart. Write &quot;north&quot; or &quot;south&quot; instead.</source>
        <translation>يمكن أن يكون S نطاق العرض S أو نصف الكرة الجنوبي، والإحداثي الشمالي يناسب كليهما: تفصل بين المكانين نحو 10 000 كم. اكتب بدلًا من ذلك «north» أو «south».</translation>
    </message>
    <message>
        <source>The link names no position.</source>
        <translation>لا يدل الرابط على أي موقع.</translation>
    </message>
    <message>
        <source>0° latitude, 0° longitude cannot be told apart from no position.</source>
        <translation>لا يمكن تمييز خط العرض 0° وخط الطول 0° عن عدم وجود موقع.</translation>
    </message>
    <message>
        <source>The hemisphere letter stands between two numbers and could belong to either: write it directly before or after its number.</source>
        <translation>يقع حرف نصف الكرة بين عددين وقد ينتمي إلى أيٍّ منهما: اكتبه مباشرةً قبل عدده أو بعده.</translation>
    </message>
    <message>
        <source>The E after a number could be east or the exponent of a number such as 5E-5.</source>
        <translation>قد يعني الحرف E بعد العدد الشرق أو أسَّ عددٍ مثل 5E-5.</translation>
    </message>
    <message>
        <source>The hyphen between two numbers could be a minus sign or a dash: put a blank or comma between them.</source>
        <translation>قد تكون الشرطة بين عددين علامة ناقص أو شرطة فاصلة: ضع بينهما مسافة أو فاصلة.</translation>
    </message>
    <message>
        <source>The letter O can mean east (German &quot;Ost&quot;) or west (Spanish and Portuguese &quot;oeste&quot;): write E or W.</source>
        <translation>قد يعني الحرف O الشرق (بالألمانية «Ost») أو الغرب (بالإسبانية والبرتغالية «oeste»): اكتب E أو W.</translation>
    </message>
    <message>
        <source>A label says latitude or longitude, and the hemisphere letter of its number says the other.</source>
        <translation>تذكر التسمية خط العرض أو خط الطول، ويذكر حرف نصف الكرة لعددها الآخر.</translation>
    </message>
    <message>
        <source>The number of digits does not tell where the degrees, minutes and seconds of the packed coordinate begin.</source>
        <translation>لا يبيّن عدد الأرقام أين تبدأ الدرجات والدقائق والثواني في الإحداثي المكتوب دون فواصل.</translation>
    </message>
    <message>
        <source>Degrees, minutes and seconds separated by full stops need a hemisphere letter.</source>
        <translation>تحتاج الدرجات والدقائق والثواني المفصولة بنقاط إلى حرف نصف الكرة.</translation>
    </message>
    <message>
        <source>The latitude band and the hemisphere of the UTM position disagree.</source>
        <translation>لا يتفق نطاق خط العرض ونصف الكرة في موقع UTM.</translation>
    </message>
    <message>
        <source>The UTM easting and northing are written together, and their digits do not tell where the easting ends: put a blank between them.</source>
        <translation>كُتب الإحداثيان الشرقي والشمالي لـ UTM متصلين، ولا تبيّن أرقامهما أين ينتهي الإحداثي الشرقي: ضع بينهما مسافة.</translation>
    </message>
    <message>
        <source>The plus code is not valid.</source>
        <translation>رمز Plus Code غير صالح.</translation>
    </message>
    <message>
        <source>A short plus code among other words belongs to the place named with it, which is not known here: use the full code.</source>
        <translation>ينتمي رمز Plus Code القصير بين كلمات أخرى إلى المكان المذكور معه، وهو غير معروف هنا: استخدم الرمز الكامل.</translation>
    </message>
    <message>
        <source>The text holds two or more positions: copy only the one you want.</source>
        <translation>يحتوي النص على موقعين أو أكثر: انسخ الموقع الذي تريده فقط.</translation>
    </message>
</context>
<context>
    <name>ZalCoordWidget::PositionText</name>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;لصق</translation>
    </message>
    <message>
        <source>Copy position as MGRS</source>
        <translation>نسخ الموقع بصيغة MGRS</translation>
    </message>
    <message>
        <source>Copy position as decimal degrees</source>
        <translation>نسخ الموقع بالدرجات العشرية</translation>
    </message>
    <message>
        <source>Copy position as degrees, minutes, seconds</source>
        <translation>نسخ الموقع بالدرجات والدقائق والثواني</translation>
    </message>
    <message>
        <source>The position is read-only: it cannot be changed here.</source>
        <translation>الموقع للقراءة فقط: لا يمكن تغييره هنا.</translation>
    </message>
    <message>
        <source>Copy position as degrees and decimal minutes</source>
        <translation>نسخ الموقع بالدرجات والدقائق العشرية</translation>
    </message>
    <message>
        <source>Copy position as UTM</source>
        <translation>نسخ الموقع بصيغة UTM</translation>
    </message>
</context>
<context>
    <name>ZalCoordWidget::ZalCoordWidget</name>
    <message>
        <source>MGRS: %1
lat/lon: %2/%3</source>
        <translation>MGRS: %1
العرض/الطول: %2/%3</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>الموقع</translation>
    </message>
    <message>
        <source>No position</source>
        <translation>لا يوجد موقع</translation>
    </message>
    <message>
        <source>%1 km square</source>
        <translation>مربع %1 كم</translation>
    </message>
    <message>
        <source>%1 m square</source>
        <translation>مربع %1 م</translation>
    </message>
</context>
</TS>
