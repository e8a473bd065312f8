
-- One rule per row, maintained elsewhere; the lookups pick the most specific
-- valid rule of a level table. "Unset" levels read null and 0 alike, so the
-- indexes hold coalesce(column, 0) after the columns every level binds. A
-- classification of 0 is "none", so it has no foreign key.
CREATE TABLE IF NOT EXISTS korva_fis.parametro_imp_ent_icms (
  id_parametro_imp_ent_icms     numeric PRIMARY KEY CHECK (id_parametro_imp_ent_icms > 0),
  sequencial_categoria_entrada  numeric NOT NULL REFERENCES korva_mat.categoria_nota_entrada,
  uf_origem                     varchar(2) NOT NULL,
  uf_destino                    varchar(2) NOT NULL,
  natureza_estabelecimento      numeric(1),
  enquadramento_estabelecimento numeric(1),
  data_inicial                  timestamp(0) without time zone,
  data_final                    timestamp(0) without time zone,
  codigo_natureza_operacao      numeric,
  codigo_situacao_tributaria    varchar(5),
  aliquota                      numeric(7,4),
  aliquota_reducao              numeric(7,4),
  perc_st_interno               numeric(7,4),
  perc_st_mva                   numeric(7,4),
  perc_st_reducao               numeric(7,4),
  aliquota_diferimento          numeric(7,4),
  usuario_criacao               varchar(30),
  data_criacao                  timestamp(0) without time zone,
  usuario_alteracao             varchar(30),
  data_alteracao                timestamp(0) without time zone,
  id_classificacao_fiscal       numeric,
  aliquota_diferencial          numeric(7,4),
  credita_icms                  numeric(1),
  credita_icms_st               numeric(1),
  credita_diferencial_aliquota  numeric(1),
  formato_icms_st_retido        numeric(1),
  aliquota_origem               numeric(7,4),
  aliquota_icms_interno         numeric(7,4),
  difal_forma_calculo           varchar(1)
);
CREATE INDEX IF NOT EXISTS parametro_imp_ent_icms_nivel ON korva_fis.parametro_imp_ent_icms
  (sequencial_categoria_entrada, uf_origem, uf_destino, coalesce(id_classificacao_fiscal, 0),
   coalesce(natureza_estabelecimento, 0), coalesce(enquadramento_estabelecimento, 0));

CREATE TABLE IF NOT EXISTS korva_fis.parametro_imp_ent_ipi (
  id_parametro_imp_ent_ipi     numeric PRIMARY KEY CHECK (id_parametro_imp_ent_ipi > 0),
  sequencial_categoria_entrada numeric NOT NULL REFERENCES korva_mat.categoria_nota_entrada,
  id_entidade                  numeric,
  data_inicial                 timestamp(0) without time zone,
  data_final                   timestamp(0) without time zone,
  codigo_situacao_tributaria   varchar(3),
  aliquota                     numeric(7,4),
  usuario_criacao              varchar(30),
  data_criacao                 timestamp(0) without time zone,
  usuario_alteracao            varchar(30),
  data_alteracao               timestamp(0) without time zone,
  id_classificacao_fiscal      numeric,
  credita_ipi                  numeric(1),
  debita_ipi                   numeric(1)
);
CREATE INDEX IF NOT EXISTS parametro_imp_ent_ipi_nivel ON korva_fis.parametro_imp_ent_ipi
  (sequencial_categoria_entrada, coalesce(id_classificacao_fiscal, 0), id_entidade);

CREATE TABLE IF NOT EXISTS korva_fis.parametro_imp_ent_piscofins (
  id_parametro_imp_ent_piscofins numeric PRIMARY KEY CHECK (id_parametro_imp_ent_piscofins > 0),
  sequencial_categoria_entrada   numeric NOT NULL REFERENCES korva_mat.categoria_nota_entrada,
  enquadramento_estabelecimento  numeric(1),
  id_entidade                    numeric,
  data_inicial                   timestamp(0) without time zone,
  data_final                     timestamp(0) without time zone,
  codigo_base_credito            varchar(2),
  codigo_tipo_credito            varchar(3),
  codigo_situacao_tributaria     varchar(2),
  aliquota_pis                   numeric(7,4),
  aliquota_cofins                numeric(7,4),
  credito_presumido              numeric(7,4),
  usuario_criacao                varchar(30),
  data_criacao                   timestamp(0) without time zone,
  usuario_alteracao              varchar(30),
  data_alteracao                 timestamp(0) without time zone,
  id_classificacao_fiscal        numeric,
  credita_pis                    numeric(1),
  credita_cofins                 numeric(1)
);
CREATE INDEX IF NOT EXISTS parametro_imp_ent_piscofins_nivel ON korva_fis.parametro_imp_ent_piscofins
  (sequencial_categoria_entrada, coalesce(id_classificacao_fiscal, 0), coalesce(id_entidade, 0),
   coalesce(enquadramento_estabelecimento, 0));
