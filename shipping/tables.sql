{generator_cr_start}GEN_PARCEL{generator_cr_end};
{generator_cr_start}GEN_PARCEL_item{generator_cr_end};
{generator_cr_start}GEN_PARCEL_XDBSEND{generator_cr_end};
{generator_cr_start}GEN_PARCEL_PROD{generator_cr_end};

create table PARCEL_PROD (
    WPARCELPRODID integer primary key,
    SPRODNAME varchar(5),
    WSTOCKID integer,
    FAMOUNT numeric(12,2),
    SCOUNTRY char(50),
    WSENDTYPE integer
);

create table PARCEL (
    WPARCEL_ID integer primary key,
    WDOCID integer,
    BSENDPARCEL smallint,
    SPOSTALCODE varchar(10),
    SHOUSNR varchar(10),
    SHOUSNREXTRA varchar(10),
    SSTREETNAME varchar(40),
    SCITY varchar(40),
    SCOUNTRY varchar(40),
    SPRODUCTCCODE varchar(10),
    FREMBOURAMOUNT numeric(12,2),
    SREMBOURATRIB varchar(50),
    FENSURANCEAMOUNT numeric(12,2),
    SCONTENTDESCRIPTION varchar(80),
    DSHIPDATE timestamp,
    DDATE timestamp,
    SKIND varchar(25),
    SINVOICENR varchar(25),
    SCERTIFICATENR varchar(25),
    SLICENCENR varchar(25),
    BHANDLEASNONDELIVERABLE smallint,
    FWEIGHT numeric(10,6),
    BEXPORTED smallint,
    FNROFSHIPMENTS numeric(1,0),
    SBARCODE varchar(35),
    SNAMEADRESS1 char(35),
    SNAMEADRESS2 char(35),
    SNAMEADRESS3 char(35)
);

create table PARCEL_ITEM (
    WPARCELITEM_ID integer primary key,
    WPARCEL_ID integer,
    WPARCELNO integer,
    FWEIGTH numeric(10,6),
    FQTY numeric(1,0),
    FVALUE numeric(10,6),
    SDESCRIPTION varchar(35),
    SHSNR varchar(35),
    SCOUNTRYOFORIGN varchar(45)
);

create table PARCEL_XDBSEND (
    WPARCEL_XDBSEND_ID integer not null primary key,
    SDOCNO varchar(15),
    SSHIPMENT_IDENTCODE varchar(50),
    DSENDDATE timestamp,
    EXTRACODE varchar(50),
    POSTALBARCODE varchar(50),
    BARCODE varchar(50)
);

create descending index IDX_PARCEL_XDBSEND1 on PARCEL_XDBSEND (SDOCNO);

alter table PARCEL_ITEM add constraint FK_PARCEL_ITEM_PARCEL foreign key (WPARCEL_ID)
    references PARCEL (WPARCEL_ID) on update cascade on delete cascade;

alter table PARCEL add constraint FK_PARCEL_DOCHEAD foreign key (WDOCID)
    references DOCHEAD (WDOCID) on update cascade on delete cascade;
