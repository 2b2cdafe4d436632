-- A DataStore as the previous release left it: one connection, the project Shop over the
-- fixture database qv_shop and one parse of it (sqlite3 .dump; the password blanked).
PRAGMA foreign_keys=OFF;
BEGIN TRANSACTION;
CREATE TABLE t_Connections (
    ConnectionID INTEGER PRIMARY KEY AUTOINCREMENT,
    DatabaseServer VARCHAR(255) COLLATE NOCASE,
    DatabaseUserName VARCHAR(255),
    DatabasePassword VARCHAR(255),
    UseTrustedConnection BOOLEAN NOT NULL DEFAULT 0,
    UseConnectionString BOOLEAN,
    ConnectionString TEXT,
    fk_ConnectionVersionID INTEGER
);
INSERT INTO t_Connections VALUES(1,'127.0.0.2','quorvane_test','',0,0,'',0);
CREATE TABLE t_Projects (
    ProjectID INTEGER PRIMARY KEY AUTOINCREMENT,
    ProjectName VARCHAR(255) COLLATE NOCASE,
    HTMLOutput BOOLEAN,
    HTMLHelpOutput BOOLEAN,
    TextOutput BOOLEAN,
    RTFOutput BOOLEAN,
    RTFShowDescriptions BOOLEAN,
    ColourCodeSource BOOLEAN,
    DocumentTableColumnDescriptions BOOLEAN,
    DocumentJobs BOOLEAN,
    DocumentStoredProcedures BOOLEAN,
    DocumentFunctions BOOLEAN,
    DocumentTriggers BOOLEAN,
    DocumentIndexes BOOLEAN,
    DocumentTables BOOLEAN,
    DocumentViews BOOLEAN,
    DocumentDependencies BOOLEAN,
    DocumentDTSPackages BOOLEAN,
    ReportHeaderHTML TEXT,
    ReportFooterHTML TEXT,
    ReportTableHeaderFGColour VARCHAR(255),
    ReportTableHeaderBGColour VARCHAR(255),
    ReportTableBodyFGColour VARCHAR(255),
    ReportTableBodyBGColour VARCHAR(255)
);
INSERT INTO t_Projects VALUES(1,'Shop',1,0,1,1,0,1,1,1,1,1,1,1,1,1,0,1,'','','#000000','#8888DD','#000000','#BBBBDD');
CREATE TABLE t_Databases (
    DatabaseID INTEGER PRIMARY KEY AUTOINCREMENT,
    DatabaseName VARCHAR(255),
    fk_ProjectID INTEGER,
    fk_ConnectionID INTEGER,
    DatabaseDescription TEXT
);
INSERT INTO t_Databases VALUES(1,'qv_shop',1,1,NULL);
CREATE TABLE t_Parses (
    ParseID INTEGER PRIMARY KEY AUTOINCREMENT,
    fk_ProjectID INTEGER,
    ParseDate DATETIME DEFAULT (datetime('now', 'localtime'))
, ExtractionErrorCount INTEGER);
INSERT INTO t_Parses VALUES(1,1,'2026-12-13 13:36:40',0);
CREATE TABLE t_Tables (
    TableID INTEGER PRIMARY KEY AUTOINCREMENT,
    fk_ParseID INTEGER,
    fk_DatabaseID INTEGER,
    TableName VARCHAR(255),
    TableOwner VARCHAR(255),
    PrimaryKeyName VARCHAR(255),
    TableDescription TEXT
);
INSERT INTO t_Tables VALUES(1,1,1,'A','owner','PRIMARY','The table with the trigger');
INSERT INTO t_Tables VALUES(2,1,1,'B','owner','PRIMARY','');
INSERT INTO t_Tables VALUES(3,1,1,'a','owner','PRIMARY','');
INSERT INTO t_Tables VALUES(4,1,1,'articles','owner','PRIMARY','Articles: it''s <new> & 新しい');
INSERT INTO t_Tables VALUES(5,1,1,'back`tick','owner','PRIMARY','');
INSERT INTO t_Tables VALUES(6,1,1,'column_types','owner','PRIMARY','');
INSERT INTO t_Tables VALUES(7,1,1,'customers','owner','PRIMARY','');
INSERT INTO t_Tables VALUES(8,1,1,'it''s','owner','PRIMARY','');
INSERT INTO t_Tables VALUES(9,1,1,'order_lines','owner','PRIMARY','');
INSERT INTO t_Tables VALUES(10,1,1,'orders','owner','PRIMARY','');
INSERT INTO t_Tables VALUES(11,1,1,'shipments','owner','PRIMARY','');
INSERT INTO t_Tables VALUES(12,1,1,'stock_moves','owner','PRIMARY','');
INSERT INTO t_Tables VALUES(13,1,1,'πελάτες','owner','PRIMARY','Οι πελάτες του καταστήματος');
INSERT INTO t_Tables VALUES(14,1,1,'订单','owner','PRIMARY','订单表');
CREATE TABLE t_TableColumns (
    ColumnID INTEGER PRIMARY KEY AUTOINCREMENT,
    fk_TableID INTEGER,
    IsNullable BOOLEAN,
    IsIdentity BOOLEAN,
    IsPrimaryKey BOOLEAN,
    PrimaryKeySequence INTEGER,
    Length INTEGER,
    TypeName TEXT,
    ColumnName VARCHAR(255),
    ColumnDescription TEXT
);
INSERT INTO t_TableColumns VALUES(1,1,0,1,1,1,11,'int(11)','id','');
INSERT INTO t_TableColumns VALUES(2,1,0,0,0,0,30,'varchar(30)','label','');
INSERT INTO t_TableColumns VALUES(3,1,0,0,0,0,1,'timestamp','touched','');
INSERT INTO t_TableColumns VALUES(4,2,0,0,1,1,11,'int(11)','id','');
INSERT INTO t_TableColumns VALUES(5,2,1,0,0,0,1,'text','note','');
INSERT INTO t_TableColumns VALUES(6,3,0,0,1,1,11,'int(11)','id','');
INSERT INTO t_TableColumns VALUES(7,3,1,0,0,0,11,'int(11)','big_a','');
INSERT INTO t_TableColumns VALUES(8,4,0,1,1,1,11,'int(11)','id','It''s the <key> & more');
INSERT INTO t_TableColumns VALUES(9,4,0,0,0,0,11,'int(11)','supplier','');
INSERT INTO t_TableColumns VALUES(10,4,0,0,0,0,20,'varchar(20)','sku','');
INSERT INTO t_TableColumns VALUES(11,4,0,0,0,0,200,'varchar(200)','title','Titel «Straße» & <b>bold</b>');
INSERT INTO t_TableColumns VALUES(12,4,1,0,0,0,1,'text','body','');
INSERT INTO t_TableColumns VALUES(13,4,1,0,0,0,1,'datetime','published','');
INSERT INTO t_TableColumns VALUES(14,5,0,0,1,1,11,'int(11)','id','');
INSERT INTO t_TableColumns VALUES(15,5,1,0,0,0,11,'int(11)','its''id','');
INSERT INTO t_TableColumns VALUES(16,5,1,0,0,0,30,'varchar(30)','odd`column','');
INSERT INTO t_TableColumns VALUES(17,6,0,0,1,1,11,'int(11)','id','');
INSERT INTO t_TableColumns VALUES(18,6,1,0,0,0,10,'int(10) unsigned','quantity','');
INSERT INTO t_TableColumns VALUES(19,6,1,0,0,0,1,'timestamp','changed','');
INSERT INTO t_TableColumns VALUES(20,6,0,0,0,0,30,'varchar(30)','name','');
INSERT INTO t_TableColumns VALUES(21,6,1,0,0,0,1,'decimal(10,2)','price','');
INSERT INTO t_TableColumns VALUES(22,6,0,0,0,0,1,'enum(''new'',''paid'',''sent'')','state','');
INSERT INTO t_TableColumns VALUES(23,6,1,0,0,0,1,'date','born','');
INSERT INTO t_TableColumns VALUES(24,6,1,0,0,0,1,'char(1)','flag','');
INSERT INTO t_TableColumns VALUES(25,6,1,0,0,0,1,'longblob','picture','');
INSERT INTO t_TableColumns VALUES(26,6,1,0,0,0,1,'double','ratio','');
INSERT INTO t_TableColumns VALUES(27,7,0,0,1,1,11,'int(11)','id','');
INSERT INTO t_TableColumns VALUES(28,7,0,0,0,0,30,'varchar(30)','name','');
INSERT INTO t_TableColumns VALUES(29,7,1,0,0,0,11,'int(11)','referred_by','');
INSERT INTO t_TableColumns VALUES(30,8,0,0,1,1,11,'int(11)','id','');
INSERT INTO t_TableColumns VALUES(31,8,1,0,0,0,11,'int(11)','a_id','');
INSERT INTO t_TableColumns VALUES(32,9,0,0,1,1,11,'int(11)','order_id','');
INSERT INTO t_TableColumns VALUES(33,9,0,0,1,2,10,'int(10) unsigned','line_no','');
INSERT INTO t_TableColumns VALUES(34,9,0,0,0,0,1,'decimal(10,2)','amount','');
INSERT INTO t_TableColumns VALUES(35,10,0,0,1,1,11,'int(11)','order_id','');
INSERT INTO t_TableColumns VALUES(36,10,0,0,0,0,11,'int(11)','customer_id','');
INSERT INTO t_TableColumns VALUES(37,10,1,0,0,0,1,'date','ordered','');
INSERT INTO t_TableColumns VALUES(38,11,0,0,1,1,11,'int(11)','shipment_id','');
INSERT INTO t_TableColumns VALUES(39,11,0,0,0,0,10,'int(10) unsigned','z_line','');
INSERT INTO t_TableColumns VALUES(40,11,0,0,0,0,11,'int(11)','a_order','');
INSERT INTO t_TableColumns VALUES(41,12,0,0,1,3,11,'int(11)','warehouse','');
INSERT INTO t_TableColumns VALUES(42,12,0,0,1,1,11,'int(11)','product','');
INSERT INTO t_TableColumns VALUES(43,12,0,0,1,2,1,'date','moved','');
INSERT INTO t_TableColumns VALUES(44,12,0,0,0,0,11,'int(11)','quantity','');
INSERT INTO t_TableColumns VALUES(45,13,0,0,1,1,11,'int(11)','κωδικός','Αριθμός πελάτη');
INSERT INTO t_TableColumns VALUES(46,13,1,0,0,0,30,'varchar(30)','όνομα','Το όνομα του πελάτη');
INSERT INTO t_TableColumns VALUES(47,14,0,0,1,1,11,'int(11)','编号','订单编号');
INSERT INTO t_TableColumns VALUES(48,14,1,0,0,0,11,'int(11)','客户','下单的客户');
CREATE TABLE t_Triggers (
    TriggerID INTEGER PRIMARY KEY AUTOINCREMENT,
    fk_TableID INTEGER,
    TriggerName VARCHAR(255),
    TriggerOwner VARCHAR(255),
    IsInsert BOOLEAN,
    IsUpdate BOOLEAN,
    IsDelete BOOLEAN,
    TriggerDescription TEXT,
    TriggerText TEXT
);
INSERT INTO t_Triggers VALUES(1,1,'a_tidy_label','owner',0,1,0,'',replace('BEGIN\n  -- keeps labels free of surrounding blanks\n  SET NEW.label = TRIM(NEW.label);\nEND','\n',char(10)));
INSERT INTO t_Triggers VALUES(2,7,'customers_forget','owner',0,0,1,'','UPDATE customers SET referred_by = NULL WHERE referred_by = OLD.id');
INSERT INTO t_Triggers VALUES(3,14,'订单_新','owner',1,0,0,'',replace('BEGIN\n  -- Καταγραφή: 新订单\n  UPDATE B SET note = CONCAT(''訂單 '', NEW.`编号`) WHERE id = 1;\nEND','\n',char(10)));
CREATE TABLE t_TableRelationships (
    fk_PrimaryKeyColumnID INTEGER,
    fk_ForeignKeyColumnID INTEGER,
    PrimaryKeyName VARCHAR(255),
    ForeignKeyName VARCHAR(255)
);
INSERT INTO t_TableRelationships VALUES(1,7,'PRIMARY','fk_a_big_a');
INSERT INTO t_TableRelationships VALUES(1,31,'PRIMARY','fk_it''s_a');
INSERT INTO t_TableRelationships VALUES(27,29,'PRIMARY','fk_customers_referrer');
INSERT INTO t_TableRelationships VALUES(27,36,'PRIMARY','fk_orders_customer');
INSERT INTO t_TableRelationships VALUES(30,15,'PRIMARY','fk_backtick_its');
INSERT INTO t_TableRelationships VALUES(32,40,'PRIMARY','fk_shipments_line');
INSERT INTO t_TableRelationships VALUES(33,39,'PRIMARY','fk_shipments_line');
INSERT INTO t_TableRelationships VALUES(35,32,'PRIMARY','fk_lines_order');
INSERT INTO t_TableRelationships VALUES(45,48,'PRIMARY','外键_客户');
CREATE TABLE t_Views (
    ViewID INTEGER PRIMARY KEY AUTOINCREMENT,
    fk_ParseID INTEGER,
    fk_DatabaseID INTEGER,
    ViewName VARCHAR(255),
    ViewOwner VARCHAR(255),
    ViewText TEXT,
    ViewDescription TEXT
);
INSERT INTO t_Views VALUES(1,1,1,'celebrations','owner','CREATE ALGORITHM=UNDEFINED DEFINER=`root`@`localhost` SQL SECURITY DEFINER VIEW `celebrations` AS select `customers`.`name` AS `name`,''🎉 merci'' AS `mood` from `customers`','');
INSERT INTO t_Views VALUES(2,1,1,'customer_orders','owner','CREATE ALGORITHM=UNDEFINED DEFINER=`root`@`localhost` SQL SECURITY DEFINER VIEW `customer_orders` AS select `c`.`id` AS `customer_id`,`c`.`name` AS `name`,`o`.`order_id` AS `order_id`,`o`.`ordered` AS `ordered` from (`customers` `c` join `orders` `o` on(`o`.`customer_id` = `c`.`id`))','');
INSERT INTO t_Views VALUES(3,1,1,'πωλήσεις_销售','owner','CREATE ALGORITHM=UNDEFINED DEFINER=`root`@`localhost` SQL SECURITY DEFINER VIEW `πωλήσεις_销售` AS select `πελάτες`.`κωδικός` AS `κωδικός`,`πελάτες`.`όνομα` AS `όνομα` from `πελάτες`','');
CREATE TABLE t_ViewColumns (
    ColumnID INTEGER PRIMARY KEY AUTOINCREMENT,
    fk_ViewID INTEGER,
    IsNullable BOOLEAN,
    IsPrimaryKey BOOLEAN,
    Length INTEGER,
    TypeName TEXT,
    ColumnName VARCHAR(255)
);
INSERT INTO t_ViewColumns VALUES(1,1,0,0,30,'varchar(30)','name');
INSERT INTO t_ViewColumns VALUES(2,1,0,0,7,'varchar(7)','mood');
INSERT INTO t_ViewColumns VALUES(3,2,0,0,11,'int(11)','customer_id');
INSERT INTO t_ViewColumns VALUES(4,2,0,0,30,'varchar(30)','name');
INSERT INTO t_ViewColumns VALUES(5,2,0,0,11,'int(11)','order_id');
INSERT INTO t_ViewColumns VALUES(6,2,1,0,1,'date','ordered');
INSERT INTO t_ViewColumns VALUES(7,3,0,0,11,'int(11)','κωδικός');
INSERT INTO t_ViewColumns VALUES(8,3,1,0,30,'varchar(30)','όνομα');
CREATE TABLE t_StoredProcedures (
    StoredProcedureID INTEGER PRIMARY KEY AUTOINCREMENT,
    fk_ParseID INTEGER,
    fk_DatabaseID INTEGER,
    StoredProcedureName VARCHAR(255),
    StoredProcedureOwner VARCHAR(255),
    StoredProcedureIsFunction BOOLEAN,
    StoredProcedureText TEXT,
    StoredProcedureDescription TEXT
);
INSERT INTO t_StoredProcedures VALUES(1,1,1,'add_order','owner',0,replace('CREATE DEFINER=`root`@`localhost` PROCEDURE `add_order`(IN p_customer int(11), OUT p_order int(11),\n                           INOUT p_note varchar(30))\nBEGIN\n  -- 🛒 one more order for the customer\n  SELECT COALESCE(MAX(order_id), 0) + 1 INTO p_order FROM orders;\n  INSERT INTO orders (order_id, customer_id, ordered) VALUES (p_order, p_customer, CURDATE());\n  SET p_note = CONCAT(p_note, '' ✓'');\nEND','\n',char(10)),'');
INSERT INTO t_StoredProcedures VALUES(2,1,1,'generator_one_line','owner',1,replace('CREATE DEFINER=`root`@`localhost` PROCEDURE `generator_one_line`()\nBEGIN\n  -- the statement below would Create	 Function objects on the fly\n  SELECT ''create   function'' AS hint;\nEND','\n',char(10)),'');
INSERT INTO t_StoredProcedures VALUES(3,1,1,'generator_two_lines','owner',0,replace('CREATE DEFINER=`root`@`localhost` PROCEDURE `generator_two_lines`()\nBEGIN\n  SELECT ''create\nfunction'' AS hint;\nEND','\n',char(10)),'');
INSERT INTO t_StoredProcedures VALUES(4,1,1,'quote`proc','owner',0,replace('CREATE DEFINER=`root`@`localhost` PROCEDURE `quote``proc`()\nSELECT ''a name with a backquote'' AS note','\n',char(10)),'');
INSERT INTO t_StoredProcedures VALUES(5,1,1,'αναφορά_报告','owner',0,replace('CREATE DEFINER=`root`@`localhost` PROCEDURE `αναφορά_报告`(IN `από` date, IN `到` date)\n    COMMENT ''Αναφορά πωλήσεων 销售报告''\nSELECT ''📈 growth'' AS trend, `από`, `到`','\n',char(10)),'Αναφορά πωλήσεων 销售报告');
INSERT INTO t_StoredProcedures VALUES(6,1,1,'greeting','owner',1,replace('CREATE DEFINER=`root`@`localhost` FUNCTION `greeting`(p_name varchar(30)) RETURNS varchar(40) CHARSET utf8mb4 COLLATE utf8mb4_general_ci\n    DETERMINISTIC\nRETURN CONCAT(''👋 '', p_name)','\n',char(10)),'');
INSERT INTO t_StoredProcedures VALUES(7,1,1,'it''s_fun','owner',1,replace('CREATE DEFINER=`root`@`localhost` FUNCTION `it''s_fun`(p_x int(11)) RETURNS int(11)\n    DETERMINISTIC\n    COMMENT ''Adds one: it''''s <fun> & ünïcode''\nRETURN p_x + 1','\n',char(10)),'Adds one: it''s <fun> & ünïcode');
INSERT INTO t_StoredProcedures VALUES(8,1,1,'price_with_tax','owner',1,replace('CREATE DEFINER=`root`@`localhost` FUNCTION `price_with_tax`(p_price decimal(10,2), p_rate int(11)) RETURNS decimal(12,2)\n    DETERMINISTIC\nRETURN p_price * (100 + p_rate) / 100','\n',char(10)),'');
CREATE TABLE t_StoredProcedureColumns (
    fk_StoredProcedureID INTEGER,
    StoredProcedureColumnName VARCHAR(255),
    StoredProcedureColumnTypeName VARCHAR(255),
    StoredProcedureColumnColumnType VARCHAR(255),
    StoredProcedureColumnLength REAL,
    StoredProcedureColumnDescription TEXT
);
INSERT INTO t_StoredProcedureColumns VALUES(1,'p_customer','int','Input',0.0,'');
INSERT INTO t_StoredProcedureColumns VALUES(1,'p_order','int','Parameter Output',0.0,'');
INSERT INTO t_StoredProcedureColumns VALUES(1,'p_note','varchar','Output',30.0,'');
INSERT INTO t_StoredProcedureColumns VALUES(5,'από','date','Input',0.0,'');
INSERT INTO t_StoredProcedureColumns VALUES(5,'到','date','Input',0.0,'');
INSERT INTO t_StoredProcedureColumns VALUES(6,'RETURN_VALUE','varchar','Return Value',40.0,'');
INSERT INTO t_StoredProcedureColumns VALUES(6,'p_name','varchar','Input',30.0,'');
INSERT INTO t_StoredProcedureColumns VALUES(7,'RETURN_VALUE','int','Return Value',0.0,'');
INSERT INTO t_StoredProcedureColumns VALUES(7,'p_x','int','Input',0.0,'');
INSERT INTO t_StoredProcedureColumns VALUES(8,'RETURN_VALUE','decimal','Return Value',0.0,'');
INSERT INTO t_StoredProcedureColumns VALUES(8,'p_price','decimal','Input',0.0,'');
INSERT INTO t_StoredProcedureColumns VALUES(8,'p_rate','int','Input',0.0,'');
CREATE TABLE t_Schemas (
    fk_ParseID INTEGER,
    fk_DatabaseID INTEGER,
    SchemaName VARCHAR(255),
    SchemaDatabaseID INTEGER,
    SchemaPrincipalID INTEGER,
    SchemaDescription TEXT
);
CREATE TABLE t_TableIndexes (
    IndexID INTEGER PRIMARY KEY AUTOINCREMENT,
    fk_TableID INTEGER,
    IndexName VARCHAR(255),
    IndexDescription TEXT
);
INSERT INTO t_TableIndexes VALUES(1,1,'PRIMARY','Primary key');
INSERT INTO t_TableIndexes VALUES(2,2,'PRIMARY','Primary key');
INSERT INTO t_TableIndexes VALUES(3,3,'PRIMARY','Primary key');
INSERT INTO t_TableIndexes VALUES(4,3,'fk_a_big_a','Index');
INSERT INTO t_TableIndexes VALUES(5,4,'PRIMARY','Primary key');
INSERT INTO t_TableIndexes VALUES(6,4,'sku_per_supplier','Unique index');
INSERT INTO t_TableIndexes VALUES(7,4,'title_start','Index; title: prefix length 10; comment: Finds a title''s start');
INSERT INTO t_TableIndexes VALUES(8,4,'newest_first','Index; published: descending');
INSERT INTO t_TableIndexes VALUES(9,4,'body_words','Fulltext index');
INSERT INTO t_TableIndexes VALUES(10,5,'PRIMARY','Primary key');
INSERT INTO t_TableIndexes VALUES(11,5,'fk_backtick_its','Index');
INSERT INTO t_TableIndexes VALUES(12,6,'PRIMARY','Primary key');
INSERT INTO t_TableIndexes VALUES(13,7,'PRIMARY','Primary key');
INSERT INTO t_TableIndexes VALUES(14,7,'fk_customers_referrer','Index');
INSERT INTO t_TableIndexes VALUES(15,8,'PRIMARY','Primary key');
INSERT INTO t_TableIndexes VALUES(16,8,'fk_it''s_a','Index');
INSERT INTO t_TableIndexes VALUES(17,9,'PRIMARY','Primary key');
INSERT INTO t_TableIndexes VALUES(18,10,'PRIMARY','Primary key');
INSERT INTO t_TableIndexes VALUES(19,10,'fk_orders_customer','Index');
INSERT INTO t_TableIndexes VALUES(20,11,'PRIMARY','Primary key');
INSERT INTO t_TableIndexes VALUES(21,11,'fk_shipments_line','Index');
INSERT INTO t_TableIndexes VALUES(22,12,'PRIMARY','Primary key');
INSERT INTO t_TableIndexes VALUES(23,13,'PRIMARY','Primary key');
INSERT INTO t_TableIndexes VALUES(24,14,'PRIMARY','Primary key');
INSERT INTO t_TableIndexes VALUES(25,14,'外键_客户','Index');
CREATE TABLE t_TableIndexColumns (
    fk_IndexID INTEGER,
    fk_ColumnID INTEGER
);
INSERT INTO t_TableIndexColumns VALUES(1,1);
INSERT INTO t_TableIndexColumns VALUES(2,4);
INSERT INTO t_TableIndexColumns VALUES(3,6);
INSERT INTO t_TableIndexColumns VALUES(4,7);
INSERT INTO t_TableIndexColumns VALUES(5,8);
INSERT INTO t_TableIndexColumns VALUES(6,9);
INSERT INTO t_TableIndexColumns VALUES(6,10);
INSERT INTO t_TableIndexColumns VALUES(7,11);
INSERT INTO t_TableIndexColumns VALUES(8,13);
INSERT INTO t_TableIndexColumns VALUES(8,9);
INSERT INTO t_TableIndexColumns VALUES(9,12);
INSERT INTO t_TableIndexColumns VALUES(10,14);
INSERT INTO t_TableIndexColumns VALUES(11,15);
INSERT INTO t_TableIndexColumns VALUES(12,17);
INSERT INTO t_TableIndexColumns VALUES(13,27);
INSERT INTO t_TableIndexColumns VALUES(14,29);
INSERT INTO t_TableIndexColumns VALUES(15,30);
INSERT INTO t_TableIndexColumns VALUES(16,31);
INSERT INTO t_TableIndexColumns VALUES(17,32);
INSERT INTO t_TableIndexColumns VALUES(17,33);
INSERT INTO t_TableIndexColumns VALUES(18,35);
INSERT INTO t_TableIndexColumns VALUES(19,36);
INSERT INTO t_TableIndexColumns VALUES(20,38);
INSERT INTO t_TableIndexColumns VALUES(21,40);
INSERT INTO t_TableIndexColumns VALUES(21,39);
INSERT INTO t_TableIndexColumns VALUES(22,42);
INSERT INTO t_TableIndexColumns VALUES(22,43);
INSERT INTO t_TableIndexColumns VALUES(22,41);
INSERT INTO t_TableIndexColumns VALUES(23,45);
INSERT INTO t_TableIndexColumns VALUES(24,47);
INSERT INTO t_TableIndexColumns VALUES(25,48);
CREATE TABLE t_Dependencies (
    fk_ParseID INTEGER,
    fk_DatabaseID INTEGER,
    ObjectID INTEGER,
    DependsOnObjectID INTEGER,
    ObjectType VARCHAR(255),
    DependencyObjectType VARCHAR(255)
);
CREATE TABLE t_Packages (
    PackageID INTEGER PRIMARY KEY AUTOINCREMENT,
    fk_ParseID INTEGER,
    fk_ConnectionID INTEGER,
    PackageName VARCHAR(255),
    PackageDescription VARCHAR(255),
    PackageOwner VARCHAR(255),
    PackageCreateDate VARCHAR(255),
    PackageSize INTEGER
);
CREATE TABLE t_Jobs (
    JobID INTEGER PRIMARY KEY AUTOINCREMENT,
    fk_ParseID INTEGER,
    fk_ConnectionID INTEGER,
    JobName VARCHAR(255),
    JobDescription VARCHAR(255),
    JobIsEnabled BOOLEAN,
    JobStartStepID INTEGER,
    JobCategory VARCHAR(255),
    JobOwner VARCHAR(255),
    JobCreateDate VARCHAR(255),
    JobModifiedDate VARCHAR(255)
);
CREATE TABLE t_JobSteps (
    fk_JobID INTEGER,
    JobStepSQLID INTEGER,
    JobStepName VARCHAR(255),
    JobStepSubsystem VARCHAR(255),
    JobStepCommand TEXT,
    JobStepOnSuccessSQLID INTEGER,
    JobStepOnFailSQLID INTEGER,
    JobStepRetryAttempts INTEGER,
    JobStepRetryInterval INTEGER,
    JobStepOnSuccessActionID INTEGER,
    JobStepOnSuccessAction VARCHAR(255),
    JobStepOnFailActionID INTEGER,
    JobStepOnFailAction VARCHAR(255)
);
CREATE TABLE t_JobSchedules (
    JobScheduleID INTEGER PRIMARY KEY AUTOINCREMENT,
    fk_JobID INTEGER,
    JobScheduleName VARCHAR(255),
    JobScheduleFrequencyType VARCHAR(255),
    JobScheduleFrequencyInterval VARCHAR(255),
    JobScheduleDescription TEXT,
    JobScheduleCreateDate VARCHAR(255),
    JobScheduleStartDate VARCHAR(255),
    JobScheduleEndDate VARCHAR(255),
    JobScheduleStartTime VARCHAR(255),
    JobScheduleEndTime VARCHAR(255),
    JobScheduleIsEnabled BOOLEAN
);
DELETE FROM sqlite_sequence;
INSERT INTO sqlite_sequence VALUES('t_Connections',1);
INSERT INTO sqlite_sequence VALUES('t_Projects',1);
INSERT INTO sqlite_sequence VALUES('t_Databases',1);
INSERT INTO sqlite_sequence VALUES('t_Parses',1);
INSERT INTO sqlite_sequence VALUES('t_Tables',14);
INSERT INTO sqlite_sequence VALUES('t_TableColumns',48);
INSERT INTO sqlite_sequence VALUES('t_TableIndexes',25);
INSERT INTO sqlite_sequence VALUES('t_Triggers',3);
INSERT INTO sqlite_sequence VALUES('t_Views',3);
INSERT INTO sqlite_sequence VALUES('t_ViewColumns',8);
INSERT INTO sqlite_sequence VALUES('t_StoredProcedures',8);
CREATE INDEX ix_Databases_Project ON t_Databases (fk_ProjectID);
CREATE INDEX ix_Databases_Connection ON t_Databases (fk_ConnectionID);
CREATE INDEX ix_Parses_Project ON t_Parses (fk_ProjectID);
CREATE INDEX ix_Tables_Parse ON t_Tables (fk_ParseID, fk_DatabaseID, TableName);
CREATE INDEX ix_Tables_Database ON t_Tables (fk_DatabaseID);
CREATE INDEX ix_TableColumns_Table ON t_TableColumns (fk_TableID, ColumnName);
CREATE INDEX ix_Triggers_Table ON t_Triggers (fk_TableID);
CREATE INDEX ix_TableRelationships_Primary ON t_TableRelationships (fk_PrimaryKeyColumnID);
CREATE INDEX ix_TableRelationships_Foreign ON t_TableRelationships (fk_ForeignKeyColumnID);
CREATE INDEX ix_Views_Parse ON t_Views (fk_ParseID, fk_DatabaseID);
CREATE INDEX ix_Views_Database ON t_Views (fk_DatabaseID);
CREATE INDEX ix_ViewColumns_View ON t_ViewColumns (fk_ViewID);
CREATE INDEX ix_StoredProcedures_Parse ON t_StoredProcedures (fk_ParseID, fk_DatabaseID);
CREATE INDEX ix_StoredProcedures_Database ON t_StoredProcedures (fk_DatabaseID);
CREATE INDEX ix_StoredProcedureColumns_Procedure ON t_StoredProcedureColumns (fk_StoredProcedureID);
CREATE INDEX ix_Schemas_Parse ON t_Schemas (fk_ParseID);
CREATE INDEX ix_TableIndexes_Table ON t_TableIndexes (fk_TableID);
CREATE INDEX ix_TableIndexColumns_Index ON t_TableIndexColumns (fk_IndexID);
CREATE INDEX ix_Dependencies_Parse ON t_Dependencies (fk_ParseID);
CREATE INDEX ix_TableIndexColumns_Column ON t_TableIndexColumns (fk_ColumnID);
CREATE INDEX ix_Packages_Parse ON t_Packages (fk_ParseID);
CREATE INDEX ix_Jobs_Parse ON t_Jobs (fk_ParseID);
CREATE INDEX ix_JobSteps_Job ON t_JobSteps (fk_JobID);
CREATE INDEX ix_JobSchedules_Job ON t_JobSchedules (fk_JobID);
COMMIT;
