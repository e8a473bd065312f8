-- ---- NFS-e of the e-document centre ----
-- Company 3 bills two services of slaughter for third parties (NFS-e 301 and
-- 302, series 1) to Supermercado Exemplo; both wait in typing.
-- `korva --tela nfse 9301 9302` shows them on the centre's NFS-e tab.
INSERT INTO korva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao, forma_emissao, tipo_documento, numero,
                                   serie, especie, razao_social, origem, data_criacao, data_emissao,
                                   data_saida_entrada, valor_total, usuario_criacao)
VALUES (9301, 3, 'D', 1, 'S', 301, '1', 'NFS', 'Supermercado Exemplo Ltda', 'A', TIMESTAMP '2026-12-17 08:00:00',
        TIMESTAMP '2026-12-17 08:00:00', TIMESTAMP '2026-12-17 08:00:00', 4850.00, 'demo'),
       (9302, 3, 'D', 1, 'S', 302, '1', 'NFS', 'Supermercado Exemplo Ltda', 'A', TIMESTAMP '2026-12-17 08:10:00',
        TIMESTAMP '2026-12-17 08:10:00', TIMESTAMP '2026-12-17 08:10:00', 1290.50, 'demo');
-- Their outbound invoices, taker and services: "Envia" sends both RPS to the
-- demo manager, which takes them; the key dialog asks for each one's key
-- (the demo has no manager database: "Cancela" closes it) and the manager's
-- answer after the resolve authorises them.
UPDATE korva_fis.empresa SET inscricao_municipal = '118822' WHERE codigo_empresa = 3;
UPDATE korva_nfe.nota_fiscal
   SET documento_dest = '44555666000181', ie_dest = '283456787', endereco_dest = 'Rua 14 de Julho',
       numero_dest = '2200', bairro_dest = 'Centro', codigo_municipio_dest = 5002704, cidade_dest = 'CAMPO GRANDE',
       uf_dest = 'MS', cep_dest = '79002333', fone_dest = '6733840000'
 WHERE id_nota_fiscal IN (9301, 9302);
INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, id_nota_fiscal, codigo_empresa, numero_nota, serie,
                                  codigo_atividade_servico, observacoes_corpo)
VALUES (9301, 9301, 3, 301, '1', '0501', 'Abate de 190 bovinos para terceiros'),
       (9302, 9302, 3, 302, '1', '0501', 'Desossa de 43 carcaças');
INSERT INTO korva_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, tipo, descricao,
                                         quantidade, valor_unitario, valor_total, inss, irrf, csll,
                                         aliquota_issqn_nfe, base_pis, aliquota_pis, base_cofins, aliquota_cofins)
VALUES (93011, 9301, 'S', 'Abate de bovinos', 190, 25.5263, 4850.00, 0, 1.50, 1.00, 2.00, 4850.00, 0.65, 4850.00,
        3.00),
       (93021, 9302, 'S', 'Desossa de carcaças', 43, 30.0116, 1290.50, 0, 1.50, 1.00, 2.00, 1290.50, 0.65, 1290.50,
        3.00);
