-- The payment receipt of the payable list (korva --tela titulos-pagar,
-- "&Recibo"): layout B, the payee's address; DESP-7781 was paid by the bank.
UPDATE korva.config_korva SET recibo_titulo_pagar = 1, imprime_recibo_pagar = 'LAYOUT_B';
UPDATE korva_fin.tipo_baixa SET pagar = 1 WHERE codigo_tipo_baixa IN (1, 3);
UPDATE korva_mat.fornecedor SET endereco = 'RODOVIA BR-163, KM 12', numero = 'S/N', cidade = 'CAMPO GRANDE', uf = 'MS',
                                fone = '(67) 3345-2200'
 WHERE codigo_fornecedor = 9603;
