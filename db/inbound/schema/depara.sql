-- What earlier imports learned, by inbound category: the firm's CFOP and tax
-- situation codes for a supplier's codes, and the material, unit, codes and
-- rates of a CT-e price component. Read by the mapping screen; written by its
-- save.
CREATE SEQUENCE IF NOT EXISTS korva_mat.sq_depara_natureza_operacao START 1000;
CREATE TABLE IF NOT EXISTS korva_mat.depara_natureza_operacao (
  id_depara_natureza_operacao   numeric PRIMARY KEY,
  sequencial_categoria_entrada  numeric NOT NULL,
  codigo_natureza_operacao_de   varchar(10) NOT NULL,
  codigo_natureza_operacao_para varchar(10),
  UNIQUE (sequencial_categoria_entrada, codigo_natureza_operacao_de)
);
CREATE SEQUENCE IF NOT EXISTS korva_mat.sq_depara_situacao_tributaria START 1000;
CREATE TABLE IF NOT EXISTS korva_mat.depara_situacao_tributaria (
  id_depara_st                 numeric PRIMARY KEY,
  sequencial_categoria_entrada numeric NOT NULL,
  codigo_st_de                 varchar(4) NOT NULL,
  codigo_st_para               varchar(4),
  UNIQUE (sequencial_categoria_entrada, codigo_st_de)
);
CREATE SEQUENCE IF NOT EXISTS korva_mat.sq_depara_st_ipi START 1000;
CREATE TABLE IF NOT EXISTS korva_mat.depara_situacao_tributaria_ipi (
  id_depara_st_ipi             numeric PRIMARY KEY,
  sequencial_categoria_entrada numeric NOT NULL,
  codigo_situacao_ipi_de       varchar(3) NOT NULL,
  codigo_situacao_ipi_para     varchar(3),
  UNIQUE (sequencial_categoria_entrada, codigo_situacao_ipi_de)
);
CREATE SEQUENCE IF NOT EXISTS korva_mat.sq_depara_st_pis_cofins START 1000;
CREATE TABLE IF NOT EXISTS korva_mat.depara_st_pis_cofins (
  id_depara_st_pis_cofins      numeric PRIMARY KEY,
  sequencial_categoria_entrada numeric NOT NULL,
  codigo_st_pis_cofins_de      varchar(3) NOT NULL,
  codigo_st_pis_cofins_para    varchar(3),
  UNIQUE (sequencial_categoria_entrada, codigo_st_pis_cofins_de)
);
CREATE SEQUENCE IF NOT EXISTS korva_mat.sq_parametro_import_xml_cte START 1000;
CREATE TABLE IF NOT EXISTS korva_mat.parametro_import_xml_cte (
  id_parametro_import_xml_cte  numeric PRIMARY KEY,
  sequencial_categoria_entrada numeric NOT NULL,
  material_descricao_de        varchar(100) NOT NULL,
  codigo_material              numeric,
  unidade_medida               varchar(6),
  cst_icms                     varchar(3),
  aliquota_icms                numeric(9,4),
  cst_ipi                      varchar(3),
  aliquota_ipi                 numeric(9,4),
  cst_pis_cofins               varchar(3),
  aliquota_pis                 numeric(9,4),
  aliquota_cofins              numeric(9,4)
);
CREATE INDEX IF NOT EXISTS parametro_import_xml_cte_componente
  ON korva_mat.parametro_import_xml_cte (sequencial_categoria_entrada, upper(material_descricao_de));

-- The supplier-product table as the save fills it.
CREATE SEQUENCE IF NOT EXISTS korva_mat.sq_material_fornecedor START 1000;
CREATE INDEX IF NOT EXISTS material_fornecedor_codigo
  ON korva_mat.material_fornecedor (codigo_material_fornecedor, codigo_fornecedor);
CREATE INDEX IF NOT EXISTS fornecedor_cgc ON korva_mat.fornecedor (cgc);

-- The latest earlier item of a material, CFOP and supplier.
CREATE INDEX IF NOT EXISTS item_entrada_material_cfop
  ON korva_mat.item_entrada (codigo_material, codigo_natureza_operacao, sequencial_nota_entrada);
