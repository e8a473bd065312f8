-- ---- MDF-e: the centre's MDF-e tab ----
-- Company 3's load lists 1093 (one NF-e) and 1094 (two NF-e), their NF-e
-- authorised, each with the manifest the panel's "&Gerar MDFe" writes (the
-- run's routine): vehicle ABC1D23, driver João da Silva, unloading in Campo
-- Grande. The panel MDF-e tab's "e&Doc" on them opens the centre on its MDF-e tab,
-- where "Envia" authorises them through the demo's manager. Load list 1091's
-- manifest also carries CT-e 9101 of trip 910: `korva --tela viagem 910` and
-- "&eDoc" on 1091 show the "MDFe" tab.
UPDATE korva_ven.entidade SET cpf_cnpj = '529.982.247-25' WHERE id_entidade = 70101 AND cpf_cnpj IS NULL;
-- Past the billing demo's own manifest.
SELECT pg_catalog.setval('korva_fis.sq_mdfe'::regclass, (SELECT greatest(coalesce(max(id_mdfe), 0), 9300) FROM korva_fis.mdfe)::bigint);
UPDATE korva_fro.equipamento SET tara = 8500, uf_placa = 'MS' WHERE codigo_equipamento = 1;

DO $$
DECLARE
  hoje timestamp := (SELECT dia FROM korva.demo_carga);
  c record;
BEGIN
  INSERT INTO korva_ven.romaneio (sequencial_romaneio, codigo_empresa, data, situacao, placa_veiculo, uf_placa,
                                  numero_lacre, sequencial_transportadora, codigo_motorista, observacoes)
  VALUES (1093, 3, hoje + interval '7 hours', 'A', 'ABC1D23', 'MS', 'L-9300', 1, 101, 'Carga 93 - MDF-e'),
         (1094, 3, hoje + interval '7 hours 30 minutes', 'A', 'ABC1D23', 'MS', 'L-9400', 1, 101,
          'Carga 94 - MDF-e com duas NF-e');
  FOR c IN SELECT * FROM (VALUES (9181, 1093), (9182, 1094), (9183, 1094)) AS t(n, romaneio) LOOP
    PERFORM korva.demo_nfe(c.n, c.romaneio, c.n, 39000 + c.n, 2100 + c.n % 10 * 100, 1, hoje);
    UPDATE korva_nfe.nota_fiscal
       SET situacao = 'A', protocolo = '15026000000' || c.n, data_autorizacao = hoje + interval '7 hours 10 minutes',
           usuario_transmissao = 'DEMO'
     WHERE id_nota_fiscal = c.n;
    UPDATE korva_mat.nota_saida SET situacao = 'I' WHERE sequencial_nota_saida = c.n;
  END LOOP;
  PERFORM korva_fis.pkg_mdfe__faturar_mdfe_romaneio(1093, 1);
  PERFORM korva_fis.pkg_mdfe__faturar_mdfe_romaneio(1094, 1);
  -- The trip's manifest: load list 1091 with CT-e 9101 beside its NF-e.
  UPDATE korva_ven.romaneio SET codigo_motorista = 101 WHERE sequencial_romaneio = 1091;
  PERFORM korva_fis.pkg_mdfe__faturar_mdfe_romaneio(1091, 1);
  INSERT INTO korva_fis.mdfe_documento (id_mdfe_documento, id_mdfe, id_cte, modelo_tipo, municipio_descarregamento_id,
                                        chave_acesso, valor_total_carga)
  SELECT nextval('korva_fis.sq_mdfe_grupo'), m.id_mdfe, ct.id_cte, 1, 5002704, ct.chave_acesso, ct.valor_total_carga
    FROM korva_fis.mdfe m, korva_fis.cte ct
   WHERE m.sequencial_romaneio = 1091 AND ct.id_cte = 9101;
  UPDATE korva_fis.mdfe SET total_cte = 1 WHERE sequencial_romaneio = 1091;
END $$;
