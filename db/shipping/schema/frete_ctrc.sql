-- Road freight bills (CTRC): the bill, its carried invoices, the cargo
-- natures and freight prices it reads, and what its lookups need.

-- ---- Places, vehicles, parties ----
ALTER TABLE korva_fro.equipamento
  ADD COLUMN IF NOT EXISTS rntrc       varchar(20),
  ADD COLUMN IF NOT EXISTS codigo_marca numeric;

ALTER TABLE korva_pec.propriedade_rural
  ADD COLUMN IF NOT EXISTS id_entidade numeric,
  ADD COLUMN IF NOT EXISTS cpf_cnpj    varchar(20);
CREATE INDEX IF NOT EXISTS propriedade_rural_entidade ON korva_pec.propriedade_rural (id_entidade);

ALTER TABLE korva_fis.situacao_tributaria ADD COLUMN IF NOT EXISTS codigo_tipo_reducao numeric DEFAULT 0;

ALTER TABLE korva_ven.produto ADD COLUMN IF NOT EXISTS id_tipo_conservacao numeric;

-- ---- Freight parameters ----
ALTER TABLE korva_ven.parametros
  ADD COLUMN IF NOT EXISTS fornecedor_titulo_frete      numeric,
  ADD COLUMN IF NOT EXISTS observacao_ctrc              varchar(100),
  ADD COLUMN IF NOT EXISTS icms_pago_tomador            numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS especie_nota_frete           varchar(5),
  ADD COLUMN IF NOT EXISTS serie_nota_frete             varchar(3),
  ADD COLUMN IF NOT EXISTS controla_ctrc_empresa        numeric(1),
  ADD COLUMN IF NOT EXISTS utiliza_cte                  numeric(1),
  ADD COLUMN IF NOT EXISTS identificacao_ambiente_cte   numeric(1),
  ADD COLUMN IF NOT EXISTS serie_cte                    varchar(3),
  ADD COLUMN IF NOT EXISTS categoria_frete_saida        numeric,
  ADD COLUMN IF NOT EXISTS gerar_receber_frete_terceiro numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS objeto_custo_receber_frete   numeric,
  ADD COLUMN IF NOT EXISTS especie_cobranca_frete       numeric,
  ADD COLUMN IF NOT EXISTS empenho_receber_de_frete     numeric,
  ADD COLUMN IF NOT EXISTS empenho_receber_fe_frete     numeric,
  ADD COLUMN IF NOT EXISTS empenho_frete                numeric;
ALTER TABLE korva_ven.categoria_pedido ADD COLUMN IF NOT EXISTS registro_70 numeric(1) DEFAULT 0;
ALTER TABLE korva.config_korva ADD COLUMN IF NOT EXISTS gerar_titulo_frete_ctrc numeric(1) DEFAULT 0;

-- The company's CT-e counter (korva_mat.gerar_numero_cte).
CREATE TABLE IF NOT EXISTS korva_mat.numero_cte (
  codigo_empresa numeric PRIMARY KEY REFERENCES korva_fis.empresa,
  ultimo_numero  numeric NOT NULL DEFAULT 0
);

-- ---- The freight bill ----
CREATE SEQUENCE IF NOT EXISTS korva_pec.sq_frete_ctrc;
CREATE SEQUENCE IF NOT EXISTS korva_pec.sq_frete_ctrc_nota;
CREATE SEQUENCE IF NOT EXISTS korva_mat.sq_nota_entrada START 900000;

ALTER TABLE korva_pec.frete_ctrc
  ADD COLUMN IF NOT EXISTS codigo_empresa                 numeric,
  ADD COLUMN IF NOT EXISTS numero_ctrc                    numeric,
  ADD COLUMN IF NOT EXISTS serie                          varchar(3),
  ADD COLUMN IF NOT EXISTS data_emissao                   timestamp without time zone,
  ADD COLUMN IF NOT EXISTS data_retorno                   timestamp without time zone,
  ADD COLUMN IF NOT EXISTS data_previsao_entrega          timestamp without time zone,
  ADD COLUMN IF NOT EXISTS situacao                       varchar(1) NOT NULL DEFAULT 'P'
                                                          CHECK (situacao IN ('P', 'I', 'C')),
  ADD COLUMN IF NOT EXISTS liberado                       numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS situacao_cte                   varchar(1),
  ADD COLUMN IF NOT EXISTS tipo_conhecimento              varchar(1),
  ADD COLUMN IF NOT EXISTS tipo_servico                   numeric(1),
  ADD COLUMN IF NOT EXISTS tipo_frete                     varchar(1),
  ADD COLUMN IF NOT EXISTS tipo_preco                     numeric(1),
  ADD COLUMN IF NOT EXISTS quempaga                       numeric(1),
  ADD COLUMN IF NOT EXISTS tipo_viagem                    varchar(1),
  ADD COLUMN IF NOT EXISTS id_entidade_remetente          numeric,
  ADD COLUMN IF NOT EXISTS id_entidade_destinatario       numeric,
  ADD COLUMN IF NOT EXISTS id_entidade_consignatario      numeric,
  ADD COLUMN IF NOT EXISTS propriedade_rural_remetente    numeric(1),
  ADD COLUMN IF NOT EXISTS propriedade_rural_destinatario numeric(1),
  ADD COLUMN IF NOT EXISTS id_propriedade_remetente       numeric,
  ADD COLUMN IF NOT EXISTS id_propriedade_destinatario    numeric,
  ADD COLUMN IF NOT EXISTS endereco_destinatario          varchar(120),
  ADD COLUMN IF NOT EXISTS cidade_destinatario            varchar(60),
  ADD COLUMN IF NOT EXISTS uf_destinatario                varchar(2),
  ADD COLUMN IF NOT EXISTS nome_consignatario             varchar(100),
  ADD COLUMN IF NOT EXISTS endereco_consignatario         varchar(120),
  ADD COLUMN IF NOT EXISTS cidade_consignatario           varchar(60),
  ADD COLUMN IF NOT EXISTS uf_consignatario               varchar(2),
  ADD COLUMN IF NOT EXISTS cpf_cnpj_consignatario         varchar(20),
  ADD COLUMN IF NOT EXISTS rg_insc_consignatario          varchar(20),
  ADD COLUMN IF NOT EXISTS id_cidade_coleta               numeric,
  ADD COLUMN IF NOT EXISTS id_cidade_entrega              numeric,
  ADD COLUMN IF NOT EXISTS id_natureza_carga              numeric,
  ADD COLUMN IF NOT EXISTS qtde_volumes                   numeric,
  ADD COLUMN IF NOT EXISTS especie                        varchar(20),
  ADD COLUMN IF NOT EXISTS peso_fatura                    numeric(15,3),
  ADD COLUMN IF NOT EXISTS m3_litros                      numeric(15,3),
  ADD COLUMN IF NOT EXISTS total_fatura                   numeric(15,2),
  ADD COLUMN IF NOT EXISTS unidade_medida                 numeric(1),
  ADD COLUMN IF NOT EXISTS transportadora                 numeric,
  ADD COLUMN IF NOT EXISTS codigo_veiculo                 numeric,
  ADD COLUMN IF NOT EXISTS marca_veiculo                  varchar(15),
  ADD COLUMN IF NOT EXISTS placa                          varchar(10),
  ADD COLUMN IF NOT EXISTS uf_placa                       varchar(2),
  ADD COLUMN IF NOT EXISTS placa_carreta                  varchar(10),
  ADD COLUMN IF NOT EXISTS id_cidade_placa                numeric,
  ADD COLUMN IF NOT EXISTS codigo_motorista               numeric,
  ADD COLUMN IF NOT EXISTS id_viagem_transportadora       numeric,
  ADD COLUMN IF NOT EXISTS id_preco_frete                 numeric,
  ADD COLUMN IF NOT EXISTS peso_frete                     numeric(15,3),
  ADD COLUMN IF NOT EXISTS valor_subtotal                 numeric(15,2) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS valor_sec_cat                  numeric(15,2) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS valor_despesas                 numeric(15,2) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS valor_pedagio                  numeric(15,2) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS valor_outros                   numeric(15,2) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS base_calculo                   numeric(15,2) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS aliquota                       numeric(7,2) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS valor_icms                     numeric(15,4) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS aliquota_reducao               numeric(7,2),
  ADD COLUMN IF NOT EXISTS situacao_tributacao_icms       varchar(3),
  ADD COLUMN IF NOT EXISTS valor_total                    numeric(15,4) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS codigo_natureza_operacao       numeric,
  ADD COLUMN IF NOT EXISTS codigo_frete                   numeric DEFAULT 0,
  ADD COLUMN IF NOT EXISTS empresa_origem_frete           numeric,
  ADD COLUMN IF NOT EXISTS nota_saida_transportada        numeric,
  ADD COLUMN IF NOT EXISTS serie_nf_transportada          varchar(3),
  ADD COLUMN IF NOT EXISTS emissao_nf_transportada        timestamp without time zone,
  ADD COLUMN IF NOT EXISTS total_nf_transportada          numeric(15,2),
  ADD COLUMN IF NOT EXISTS modelo_nf_transportada         varchar(2),
  ADD COLUMN IF NOT EXISTS nota_propria                   numeric(1),
  ADD COLUMN IF NOT EXISTS numero_rntrc                   varchar(20),
  ADD COLUMN IF NOT EXISTS seguradora                     varchar(60),
  ADD COLUMN IF NOT EXISTS numero_apolice                 varchar(30),
  ADD COLUMN IF NOT EXISTS averbacao                      varchar(40),
  ADD COLUMN IF NOT EXISTS responsavel_seguro             numeric(1),
  ADD COLUMN IF NOT EXISTS observacao                     varchar(200),
  ADD COLUMN IF NOT EXISTS usuario_cancelamento           varchar(30),
  ADD COLUMN IF NOT EXISTS data_cancelamento              timestamp without time zone,
  ADD COLUMN IF NOT EXISTS alterado                       numeric(1),
  ADD COLUMN IF NOT EXISTS usuario_alteracao              varchar(30),
  ADD COLUMN IF NOT EXISTS data_inclusao                  timestamp without time zone DEFAULT date_trunc('second', localtimestamp),
  ADD COLUMN IF NOT EXISTS usuario_inclusao               varchar(30) DEFAULT upper(session_user),
  ADD COLUMN IF NOT EXISTS sequencial_nota_entrada        numeric,
  ADD COLUMN IF NOT EXISTS sequencial_nota_saida_frete    numeric,
  ADD COLUMN IF NOT EXISTS notas_manifesto                varchar(400);
-- The list reads a company's bills of some states over a period.
CREATE INDEX IF NOT EXISTS frete_ctrc_empresa_situacao
  ON korva_pec.frete_ctrc (codigo_empresa, situacao, data_emissao);
CREATE INDEX IF NOT EXISTS frete_ctrc_numero ON korva_pec.frete_ctrc (codigo_empresa, numero_ctrc);

-- The carried invoices' table takes the name of the bill's invoice index.
ALTER INDEX IF EXISTS korva_pec.frete_ctrc_nota RENAME TO frete_ctrc_nota_saida;
CREATE TABLE IF NOT EXISTS korva_pec.frete_ctrc_nota (
  id_frete_ctrc_nota       numeric PRIMARY KEY,
  id_frete_ctrc            numeric NOT NULL REFERENCES korva_pec.frete_ctrc ON DELETE CASCADE,
  modelo_nf                varchar(2) NOT NULL CHECK (modelo_nf IN ('55', '1A')),
  nota_fiscal_propria      numeric(1),
  sequencial_nota_saida    numeric,
  numero_documento         numeric,
  serie                    varchar(3),
  data_emissao             timestamp without time zone,
  codigo_natureza_operacao numeric,
  base_calculo_icms        numeric(15,2),
  valor_icms               numeric(15,2),
  base_calculo_icms_st     numeric(15,2),
  valor_icms_st            numeric(15,2),
  valor_produtos           numeric(15,2),
  valor_total_nf           numeric(15,2),
  chave_acesso_nfe         varchar(44)
);
CREATE INDEX IF NOT EXISTS frete_ctrc_nota_frete ON korva_pec.frete_ctrc_nota (id_frete_ctrc);
CREATE INDEX IF NOT EXISTS nota_fiscal_numero_documento ON korva_nfe.nota_fiscal (numero_documento);
